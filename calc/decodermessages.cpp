/*
 * Routes FreeImage's and libtiff's process-wide messages to the thread that produced them. Each
 * CCapture pushes itself onto a per-thread chain on construction and pops itself on destruction,
 * so only the innermost open capture on a thread receives messages. Every message also goes to the
 * console sink, whether or not a capture is open. InstallRouters must run before a decode for any
 * of this to take effect.
 */
#include "calc/decodermessages.h"

#include <tiffio.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace DecoderMessages {

namespace {

// Innermost open capture on this thread; captures must end in the reverse order they were opened,
// or the chain is restored wrongly.
thread_local CCapture* t_pCapture = nullptr;
// Read from any decoding thread; the acquire load pairs with the release store in SetConsoleSink.
std::atomic<ConsoleSink> s_pfnSink{nullptr};

// A damaged LZW strip makes libtiff report every strip after it: the first few tell enough.
constexpr int kMaxMessages = 16;

void ToConsole(FREE_IMAGE_FORMAT fif, const char* szText)
{
    if (ConsoleSink pfn = s_pfnSink.load(std::memory_order_acquire)) pfn(fif, szText);
}

void TiffText(bool bError, const char* szModule, const char* szFormat, va_list args)
{
    // vsnprintf always null-terminates, so longer messages are cut to 1023 characters rather than
    // overflowing.
    char szText[1024];
    std::vsnprintf(szText, sizeof szText, szFormat ? szFormat : "", args);
    TiffMessage(bError, szModule, szText);
}

void TiffWarningHandler(const char* szModule, const char* szFormat, va_list args)
{
    TiffText(false, szModule, szFormat, args);
}

void TiffErrorHandler(const char* szModule, const char* szFormat, va_list args)
{
    TiffText(true, szModule, szFormat, args);
}

}  // namespace

CCapture::CCapture() : m_pOuter(t_pCapture)
{
    t_pCapture = this;
}

CCapture::~CCapture()
{
    t_pCapture = m_pOuter;
}

void CCapture::Append(EKind eKind, const QString& strText)
{
    // Any kind other than image library or TIFF error falls through to the warnings list.
    QStringList& list = eKind == EKind::eImageLibrary ? m_ImageLibrary
                        : eKind == EKind::eTiffError  ? m_TiffErrors
                                                      : m_TiffWarnings;
    // Messages past the cap are dropped from the capture only; they still reach the console.
    if (list.size() < kMaxMessages) list << strText;
}

QString CCapture::FaultText() const
{
    QStringList parts;
    // Empty when neither list holds anything; warnings never contribute.
    if (!m_TiffErrors.isEmpty()) parts << m_TiffErrors.first();
    if (!m_ImageLibrary.isEmpty()) parts << m_ImageLibrary.first();
    return parts.join(QStringLiteral("; "));
}

void SetConsoleSink(ConsoleSink pfnSink)
{
    s_pfnSink.store(pfnSink, std::memory_order_release);
}

void InstallRouters()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(ImageLibraryMessage);
        TIFFSetWarningHandler(TiffWarningHandler);
        TIFFSetErrorHandler(TiffErrorHandler);
    });
}

void ImageLibraryMessage(FREE_IMAGE_FORMAT fif, const char* szMessage)
{
    const char* szText = szMessage ? szMessage : "";
    // The capture gets trimmed text, the console the text as given.
    if (t_pCapture) t_pCapture->Append(CCapture::EKind::eImageLibrary, QString::fromUtf8(szText).trimmed());
    ToConsole(fif, szText);
}

void TiffMessage(bool bError, const char* szModule, const char* szText)
{
    const char* szBody = szText ? szText : "";
    // FreeImage looks up each EXIF tag it reads or writes in libtiff's table of the current
    // directory, where EXIF tags are not: the answer "unknown tag" is about that lookup, not
    // about the file.
    if (szModule && std::strcmp(szModule, "TIFFFieldWithTag") == 0 && std::strstr(szBody, "unknown tag")) return;
    // The "module: " prefix is added only for a non-empty module name.
    QByteArray text = szModule && *szModule ? QByteArray(szModule) + ": " : QByteArray();
    text += szBody;
    if (t_pCapture)
        t_pCapture->Append(bError ? CCapture::EKind::eTiffError : CCapture::EKind::eTiffWarning,
                           QString::fromUtf8(text).trimmed());
    ToConsole(FIF_TIFF, text.constData());
}

}  // namespace DecoderMessages
