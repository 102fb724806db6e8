# Precompiled headers. Qt's and GoogleTest's headers take 2-5 s to parse in every translation
# unit; most targets are one-file tests, so the headers are compiled once per kind of target
# here and the targets reuse the result (target_precompile_headers REUSE_FROM).
# A compiler takes a precompiled header only where every macro set on the command line that
# built it is set the same way for the user: the holders below link the fewest libraries (their
# definitions must be a subset of each user's). GCC quietly parses the headers instead when
# they do not fit (-Winvalid-pch warns); clang refuses a macro with another value.
# ccache caches compiles that use them only with sloppiness pch_defines,time_macros (set in the
# launcher by the top-level CMakeLists).
option(BRIVANTO_PCH "Precompile the common Qt, GoogleTest and standard headers" ON)

set(BRIVANTO_PCH_STD
  <algorithm> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits>
  <memory> <mutex> <string> <thread> <vector>)
set(BRIVANTO_PCH_CORE
  <QCoreApplication> <QDir> <QFile> <QFileInfo> <QObject> <QSettings> <QString> <QStringList>
  <QTemporaryDir> <QThread> <QThreadPool> <QTimer> <QVariant> <QVector>)
set(BRIVANTO_PCH_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QHBoxLayout> <QIcon> <QImage>
  <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QPainter> <QPixmap> <QPushButton> <QScrollArea>
  <QScrollBar> <QVBoxLayout> <QWidget>)

if(BRIVANTO_PCH)
  set(_brivanto_pch_dir ${CMAKE_BINARY_DIR}/pch)
  file(MAKE_DIRECTORY ${_brivanto_pch_dir})
  file(CONFIGURE OUTPUT ${_brivanto_pch_dir}/holder.cpp CONTENT "// Holds a precompiled header.\n")
  # <name> LIBS ... HEADERS ...
  function(brivanto_pch_holder name)
    cmake_parse_arguments(H "" "" "LIBS;HEADERS" ${ARGN})
    add_library(${name} OBJECT ${_brivanto_pch_dir}/holder.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${H_LIBS})
    target_precompile_headers(${name} PRIVATE ${H_HEADERS})
  endfunction()
  brivanto_pch_holder(brivanto_pch_core LIBS Qt6::Core
    HEADERS ${BRIVANTO_PCH_STD} ${BRIVANTO_PCH_CORE})
  brivanto_pch_holder(brivanto_pch_gtest LIBS Qt6::Core GTest::gtest
    HEADERS ${BRIVANTO_PCH_STD} ${BRIVANTO_PCH_CORE} <gtest/gtest.h>)
  brivanto_pch_holder(brivanto_pch_widgets LIBS Qt6::Widgets
    HEADERS ${BRIVANTO_PCH_STD} ${BRIVANTO_PCH_CORE} ${BRIVANTO_PCH_WIDGETS})
endif()

# brivanto_use_pch(<holder: core|gtest|widgets> <target>...)
function(brivanto_use_pch kind)
  if(NOT BRIVANTO_PCH)
    return()
  endif()
  foreach(t ${ARGN})
    if(TARGET ${t})
      target_precompile_headers(${t} REUSE_FROM brivanto_pch_${kind})
    endif()
  endforeach()
endfunction()
