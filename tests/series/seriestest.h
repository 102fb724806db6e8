// Helpers of the series tests: an application object for pixmaps with the program's series
// host, a recorder of progress messages, and small image files made with FreeImage.
#pragma once

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <functional>
#include <memory>
#include <vector>

#include "services/seriesoptions.h"
#include "calc/KQ_progress.h"
#include "testutil.h"

namespace seriestest {

inline void EnsureApp()
{
    static QGuiApplication* s_pApp = nullptr;
    if (!s_pApp) {
        static int argc = 1;
        static char name[] = "series_test";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        s_pApp = new QGuiApplication(argc, argv);
        kqtest::InitLibrary();
        CProgramSeriesOptions::InstallInstance();
    }
}

// One post as the reporter received it.
struct SMessage {
    unsigned uiCategory = 0;
    QString text;
    unsigned type = 0;
    float progress = -1.0f;
};

// A progress reporter for the scope of one test that records every message posted to it,
// from any thread.
class MessageLog : public IProgressReporter {
public:
    MessageLog() : m_pPrevious(KQProgress::Installed())
    {
        EnsureApp();
        KQProgress::Install(this);
    }
    ~MessageLog() override { KQProgress::Install(m_pPrevious); }
    void OpenCategory(unsigned, bool) override {}
    void Post(unsigned category, const char* utf8Text, EMessageType type, float progress) override
    {
        QMutexLocker lock(&m_Mutex);
        m_vecMessages.push_back(SMessage{category, QString::fromUtf8(utf8Text), (unsigned)type, progress});
    }
    void SetTitle(const char*) override {}
    std::vector<SMessage> Messages() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_vecMessages;
    }
    // Messages with text of the given type and category (category < 0: any).
    std::vector<SMessage> Texts(int type, int category = -1) const
    {
        std::vector<SMessage> result;
        for (const SMessage& m : Messages())
            if (!m.text.isEmpty() && (int)m.type == type && (category < 0 || (int)m.uiCategory == category))
                result.push_back(m);
        return result;
    }
    int CountContaining(const QString& text, int type = -1) const
    {
        int n = 0;
        for (const SMessage& m : Messages())
            if (m.text.contains(text) && (type < 0 || (int)m.type == type)) ++n;
        return n;
    }

private:
    IProgressReporter* m_pPrevious;
    mutable QMutex m_Mutex;
    std::vector<SMessage> m_vecMessages;
};

struct BitmapDeleter {
    void operator()(FIBITMAP* p) const
    {
        if (p) FreeImage_Unload(p);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// A 24-bit bitmap whose pixel at column x, row y (row 0 at the TOP) is colour(x, y) = RGB.
inline Bitmap MakeRGB8(int width, int height, const std::function<uint32_t(int, int)>& colour, int bpp = 24)
{
    Bitmap bitmap(FreeImage_Allocate(width, height, bpp));
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            BYTE* px = line + x * (bpp / 8);
            px[FI_RGBA_RED] = (BYTE)(c >> 16);
            px[FI_RGBA_GREEN] = (BYTE)(c >> 8);
            px[FI_RGBA_BLUE] = (BYTE)c;
            if (bpp == 32) px[FI_RGBA_ALPHA] = 0x80;
        }
    }
    return bitmap;
}

inline QByteArray Path8(const QString& path)
{
    return QFile::encodeName(path);
}

inline bool Save(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, const QString& path, int flags = 0)
{
    return FreeImage_Save(fif, bitmap, Path8(path).constData(), flags) != FALSE;
}

}  // namespace seriestest
