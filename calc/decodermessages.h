// What the image decoders say about the picture a thread decodes. FreeImage's output message
// and libtiff's warning and error handlers are process-wide while pictures load on many
// threads at once: the routers installed here keep what is said on a thread in the capture
// that thread has open (a decode opens one around itself) and hand every message on to the
// console sink as well.
#pragma once

#include <QString>
#include <QStringList>

#include <FreeImage.h>

namespace DecoderMessages {

// What was said on this thread while the capture was open; a capture opened inside another
// takes the messages until it ends. Neither copied nor moved: it lives on its thread's stack.
class CCapture {
public:
    CCapture();
    ~CCapture();
    CCapture(const CCapture&) = delete;
    CCapture& operator=(const CCapture&) = delete;

    // FreeImage's own messages (its plugins report the decoders' faults here: libjpeg's
    // warnings, PNG's and OpenEXR's errors, the TIFF plugin's parsing error).
    const QStringList& ImageLibrary() const { return m_ImageLibrary; }
    // libtiff's errors ("module: text"); its warnings (unknown tags, odd but readable
    // directories) are kept apart and say nothing about the data.
    const QStringList& TiffErrors() const { return m_TiffErrors; }
    const QStringList& TiffWarnings() const { return m_TiffWarnings; }
    // A decoder reported a fault in the data.
    bool FaultReported() const { return !m_ImageLibrary.isEmpty() || !m_TiffErrors.isEmpty(); }
    // The decoders' own words for the first fault: libtiff's first error, then FreeImage's
    // first message (the two differ for TIFF, where libtiff names the strip that failed).
    QString FaultText() const;

    // Used by the routers.
    enum class EKind { eImageLibrary, eTiffError, eTiffWarning };
    void Append(EKind eKind, const QString& strText);

private:
    CCapture* m_pOuter = nullptr;
    QStringList m_ImageLibrary;
    QStringList m_TiffErrors;
    QStringList m_TiffWarnings;
};

// Where every message goes besides the capture (the program's console); null writes nothing.
using ConsoleSink = void (*)(FREE_IMAGE_FORMAT fif, const char* szMessage);
void SetConsoleSink(ConsoleSink pfnSink);

// Installs the routers as FreeImage's output message and libtiff's two handlers. Safe to call
// from any thread any number of times; the loader calls it before each decode, so tests and
// tools that never run the program's start-up capture as well.
void InstallRouters();

// The routers themselves (tests call them directly).
void ImageLibraryMessage(FREE_IMAGE_FORMAT fif, const char* szMessage);
void TiffMessage(bool bError, const char* szModule, const char* szText);

}  // namespace DecoderMessages
