#include "series/imageloader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "calc/KQ_calc.h"
#include "calc/decodermessages.h"
#include "calc/safefile.h"
#include "series/seriesoptions.h"
#include "series/seriesprogress.h"
#include "calc/KQ_statistics.h"
#include "calc/tsanannotate.h"
#include "series/KQ_scratch.h"
#include "series/exposure.h"

namespace {

// Where a direct decode met the first fault in the data: the first row (from 0) the fault may
// have touched, or -1 when it does not know or saw none. The decode still leaves such a file
// to FreeImage, whose picture is what loads; this only says where the damage begins.
struct SDecodeFault {
    long long iFirstRow = -1;
};

// Carriers handed out and not yet taken or released, with their pictures.
QMutex g_CarrierMutex;
QHash<const FIBITMAP*, unsigned short*> g_Carriers;

// Hands the decoded picture over in a carrier: the file's own header as FreeImage reads it
// (flags as its decode would take them), which must describe the very bitmap FreeImage would
// have decoded. Null (the picture released) when it does not.
FIBITMAP* Carry(kqscratch::Buffer<unsigned short> picture, const QString& strPath, FREE_IMAGE_FORMAT fif, int flags,
                FREE_IMAGE_TYPE type, unsigned bpp, uint32_t width, uint32_t height)
{
    FIBITMAP* pCarrier = SafeFile::LoadImage(fif, QFile::encodeName(strPath).constData(), flags | FIF_LOAD_NOPIXELS);
    if (!pCarrier || FreeImage_HasPixels(pCarrier) || FreeImage_GetImageType(pCarrier) != type ||
        FreeImage_GetBPP(pCarrier) != bpp || FreeImage_GetWidth(pCarrier) != width ||
        FreeImage_GetHeight(pCarrier) != height) {
        if (pCarrier) FreeImage_Unload(pCarrier);
        return nullptr;
    }
    QMutexLocker lock(&g_CarrierMutex);
    g_Carriers.insert(pCarrier, picture.release());
    return pCarrier;
}

// The plain 16-bit RGB TIFF FreeImage would load as an FIT_RGB16 bitmap with the file's rows
// and values unchanged, decoded into a picture and wrapped in a carrier; null for any other
// kind, and for a file libtiff cannot decode whole (FreeImage then has its say, so what
// loads and what is refused stays as it was). The file is opened only as a regular file,
// never blocking, and read without mapping it (a file cut short while mapped would fault).
FIBITMAP* DecodeTiffPicture(const QString& strPath, SDecodeFault& fault)
{
    QFile file;
    if (!SafeFile::OpenForReading(file, strPath) || file.handle() < 0) return nullptr;
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    // libtiff closes what it is given, the file closes its own: libtiff gets the checked file
    // opened once more through its descriptor, so it reads that very file. An open() rather
    // than a dup: ThreadSanitizer sees a number another loader thread closed inside Qt reused
    // by open() without complaint, by dup() as a race.
    const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(file.handle());
    const int fd = ::open(fdPath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    TIFF* tif = TIFFFdOpen(fd, QFile::encodeName(strPath).constData(), "rm");
    if (!tif) {
        ::close(fd);
        return nullptr;
    }
    struct SClose {
        TIFF* p;
        ~SClose() { TIFFClose(p); }  // closes fd as well
    } closer{tif};

    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint16_t samples = 0, bits = 0, photometric = 0, planar = 0, format = 0, orientation = 0, extras = 0;
    uint16_t* extraKinds = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
        return nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extras, &extraKinds);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    if (TIFFIsTiled(tif) || width == 0 || height == 0 || width > (1u << 20) || height > (1u << 20) || samples != 3 ||
        bits != 16 || photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG ||
        format != SAMPLEFORMAT_UINT || orientation != ORIENTATION_TOPLEFT || extras != 0 || rowsPerStrip == 0)
        return nullptr;
    const size_t rowValues = (size_t)width * 3;
    if (TIFFScanlineSize64(tif) != (uint64_t)rowValues * 2) return nullptr;
    const uint32_t rows = std::min(rowsPerStrip, height);
    const uint32_t strips = (height - 1) / rows + 1;
    if (TIFFNumberOfStrips(tif) < strips) return nullptr;

    kqscratch::Buffer<unsigned short> picture = kqscratch::Allocate<unsigned short>(rowValues * height);
    if (!picture) return nullptr;
    // Strip s holds rows s x rows on, in the picture's own order: decoded in place.
    for (uint32_t s = 0; s < strips; ++s) {
        const uint32_t first = s * rows;
        const uint32_t count = std::min(rows, height - first);
        const tmsize_t bytes = (tmsize_t)((size_t)count * rowValues * 2);
        if (TIFFReadEncodedStrip(tif, s, picture.get() + (size_t)first * rowValues, bytes) != bytes) {
            fault.iFirstRow = first;
            return nullptr;
        }
    }
    return Carry(std::move(picture), strPath, FIF_TIFF, 0, FIT_RGB16, 48, width, height);
}

// libjpeg reads the checked file through this source, 64 KB at a time. The end of the file
// comes as libjpeg's own stdio source gives it: a warning and an inserted end marker.
struct SJpegSource {
    jpeg_source_mgr mgr;
    QFile* pFile;
    JOCTET buffer[65536];
};

void JpegInitSource(j_decompress_ptr) {}

boolean JpegFillInput(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<SJpegSource*>(cinfo->src);
    const qint64 got = src->pFile->read(reinterpret_cast<char*>(src->buffer), sizeof src->buffer);
    if (got <= 0) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        src->mgr.next_input_byte = src->buffer;
        src->mgr.bytes_in_buffer = 2;
        return TRUE;
    }
    src->mgr.next_input_byte = src->buffer;
    src->mgr.bytes_in_buffer = (size_t)got;
    return TRUE;
}

void JpegSkipInput(j_decompress_ptr cinfo, long count)
{
    auto* src = reinterpret_cast<SJpegSource*>(cinfo->src);
    while (count > 0) {
        if ((size_t)count <= src->mgr.bytes_in_buffer) {
            src->mgr.next_input_byte += count;
            src->mgr.bytes_in_buffer -= (size_t)count;
            return;
        }
        count -= (long)src->mgr.bytes_in_buffer;
        src->mgr.bytes_in_buffer = 0;
        JpegFillInput(cinfo);
    }
}

void JpegTermSource(j_decompress_ptr) {}

// Errors jump back to the decode, which then leaves the file to FreeImage; libjpeg's default
// would end the process. Messages stay silent: FreeImage, decoding the file again, says them.
// The first warning met while the scan data is read (a single scan, decoded row by row) marks
// the first row of the block row being read then: from there on rows lack data.
struct SJpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool bRows = false;
    long long iFaultRow = -1;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<SJpegErrors*>(cinfo->err)->jump, 1);
}

void JpegSilent(j_common_ptr) {}

void JpegEmitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0) return;  // trace lines
    auto* errors = reinterpret_cast<SJpegErrors*>(cinfo->err);
    if (errors->mgr.num_warnings == 0 && errors->bRows) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        // One block row spans max_v_samp_factor blocks of DCTSIZE rows at full scale.
        errors->iFaultRow = (long long)d->input_iMCU_row * d->max_v_samp_factor * DCTSIZE;
    }
    ++errors->mgr.num_warnings;
}

// The steps between the jumps hold no object with a destructor (a longjmp would skip it).
bool JpegCreate(j_decompress_ptr cinfo)
{
    if (setjmp(reinterpret_cast<SJpegErrors*>(cinfo->err)->jump)) return false;
    jpeg_create_decompress(cinfo);
    return true;
}

bool JpegReadHeader(j_decompress_ptr cinfo)
{
    if (setjmp(reinterpret_cast<SJpegErrors*>(cinfo->err)->jump)) return false;
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    // What FreeImage's decode leaves at the library's defaults with JPEG_ACCURATE and no
    // size request: accurate integer DCT, fancy upsampling, full scale.
    cinfo->dct_method = JDCT_ISLOW;
    cinfo->do_fancy_upsampling = TRUE;
    cinfo->scale_num = 1;
    cinfo->scale_denom = 1;
    return true;
}

bool JpegStart(j_decompress_ptr cinfo)
{
    if (setjmp(reinterpret_cast<SJpegErrors*>(cinfo->err)->jump)) return false;
    return jpeg_start_decompress(cinfo) != FALSE;
}

// Rows of R G B bytes become the picture's values v << 8, as the 8-bit conversion gives them.
// The row buffer belongs to libjpeg's image pool: released with the decoder, on every way out.
bool JpegReadRows(j_decompress_ptr cinfo, unsigned short* picture)
{
    if (setjmp(reinterpret_cast<SJpegErrors*>(cinfo->err)->jump)) return false;
    const size_t rowValues = (size_t)cinfo->output_width * 3;
    JSAMPARRAY rows = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                   (JDIMENSION)rowValues, (JDIMENSION)cinfo->rec_outbuf_height);
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION first = cinfo->output_scanline;
        const JDIMENSION got = jpeg_read_scanlines(cinfo, rows, (JDIMENSION)cinfo->rec_outbuf_height);
        if (got == 0 || cinfo->err->num_warnings != 0) return false;
        for (JDIMENSION r = 0; r < got; ++r) {
            const JSAMPLE* in = rows[r];
            unsigned short* out = picture + (size_t)(first + r) * rowValues;
            for (size_t i = 0; i < rowValues; ++i) out[i] = (unsigned short)(in[i] << 8);
        }
    }
    jpeg_finish_decompress(cinfo);
    return cinfo->err->num_warnings == 0;
}

// A JPEG of three components that the library turns into RGB (what FreeImage loads as a 24-bit
// bitmap) decoded with FreeImage's own settings straight into a picture in a carrier; null for
// any other JPEG (grey, CMYK), and for one the library reports the least fault in: FreeImage
// then decodes it, so what loads and how stays as it was.
FIBITMAP* DecodeJpegPicture(const QString& strPath, int flags, SDecodeFault& fault)
{
    QFile file;
    if (!SafeFile::OpenForReading(file, strPath) || file.handle() < 0) return nullptr;
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;

    jpeg_decompress_struct cinfo {};
    SJpegErrors errors {};
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = JpegErrorExit;
    errors.mgr.output_message = JpegSilent;
    errors.mgr.emit_message = JpegEmitMessage;
    std::unique_ptr<SJpegSource> source(new (std::nothrow) SJpegSource);
    if (!source) return nullptr;
    // Destroying a decoder whose creation failed is harmless: it holds no memory manager.
    struct SDestroy {
        jpeg_decompress_struct* p;
        ~SDestroy() { jpeg_destroy_decompress(p); }
    } destroy{&cinfo};
    if (!JpegCreate(&cinfo)) return nullptr;
    source->pFile = &file;
    source->mgr.init_source = JpegInitSource;
    source->mgr.fill_input_buffer = JpegFillInput;
    source->mgr.skip_input_data = JpegSkipInput;
    source->mgr.resync_to_restart = jpeg_resync_to_restart;
    source->mgr.term_source = JpegTermSource;
    source->mgr.next_input_byte = nullptr;
    source->mgr.bytes_in_buffer = 0;
    cinfo.src = &source->mgr;

    if (!JpegReadHeader(&cinfo) || cinfo.num_components != 3 || cinfo.out_color_space != JCS_RGB ||
        cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > (1u << 20) ||
        cinfo.image_height > (1u << 20) || cinfo.err->num_warnings != 0)
        return nullptr;
    // A progressive file is read whole at the start: its rows carry every scan that arrived.
    errors.bRows = !jpeg_has_multiple_scans(&cinfo);
    const bool bStarted = JpegStart(&cinfo);
    if (errors.iFaultRow >= 0) fault.iFirstRow = errors.iFaultRow;
    if (!bStarted || cinfo.output_components != 3 || cinfo.output_width != cinfo.image_width ||
        cinfo.output_height != cinfo.image_height || cinfo.rec_outbuf_height < 1 || cinfo.err->num_warnings != 0)
        return nullptr;
    const uint32_t width = cinfo.output_width, height = cinfo.output_height;
    kqscratch::Buffer<unsigned short> picture = kqscratch::Allocate<unsigned short>((size_t)width * height * 3);
    if (!picture) return nullptr;
    const bool bRead = JpegReadRows(&cinfo, picture.get());
    if (errors.iFaultRow >= 0) fault.iFirstRow = errors.iFaultRow;
    if (!bRead) return nullptr;
    return Carry(std::move(picture), strPath, FIF_JPEG, flags, FIT_BITMAP, 24, width, height);
}

// A float picture in which no colour component is a number: FreeImage reads it, and the
// conversion makes it black.
bool AllComponentsNaN(FIBITMAP* pBitmap)
{
    if (!pBitmap || IsBitmapMarker(pBitmap) || !FreeImage_HasPixels(pBitmap)) return false;
    unsigned step = 0, components = 0;
    switch (FreeImage_GetImageType(pBitmap)) {
    case FIT_FLOAT: step = components = 1; break;
    case FIT_RGBF: step = components = 3; break;
    case FIT_RGBAF: step = 4; components = 3; break;  // alpha is no colour
    default: return false;
    }
    const unsigned width = FreeImage_GetWidth(pBitmap), height = FreeImage_GetHeight(pBitmap);
    if (width == 0 || height == 0) return false;
    for (unsigned y = 0; y < height; ++y) {
        const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(pBitmap, (int)y));
        for (unsigned x = 0; x < width; ++x)
            for (unsigned c = 0; c < components; ++c)
                if (!std::isnan(row[(size_t)x * step + c])) return false;
    }
    return true;
}

// What the user reads about a picture that loaded damaged; empty for a sound one. The direct
// roads know the row where the data failed; otherwise the decoders' own words say what.
QString DamageText(const SDecodeFault& fault, const DecoderMessages::CCapture& capture, FIBITMAP* pBitmap)
{
    if (!pBitmap || IsBitmapMarker(pBitmap)) return QString();
    const long long height = FreeImage_GetHeight(pBitmap);
    if (fault.iFirstRow >= 0 && fault.iFirstRow < height)
        return QCoreApplication::translate("CLoadThread",
                                           "Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild "
                                           "wird mit den lesbaren Daten geladen.")
            .arg(fault.iFirstRow + 1)
            .arg(height);
    if (capture.FaultReported())
        return QCoreApplication::translate("CLoadThread",
                                           "Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit "
                                           "den lesbaren Daten geladen.")
            .arg(capture.FaultText());
    if (AllComponentsNaN(pBitmap))
        return QCoreApplication::translate("CLoadThread",
                                           "Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.");
    return QString();
}

}  // namespace

unsigned short* TakeDecodedPicture(FIBITMAP* pBitmap)
{
    if (!pBitmap || IsBitmapMarker(pBitmap)) return nullptr;
    QMutexLocker lock(&g_CarrierMutex);
    return g_Carriers.take(pBitmap);
}

void ReleaseLoadedBitmap(FIBITMAP* pBitmap)
{
    if (!pBitmap || IsBitmapMarker(pBitmap)) return;
    std::free(TakeDecodedPicture(pBitmap));
    FreeImage_Unload(pBitmap);
}

CLoadThread::CLoadThread(QString const& strPath, bool bLoad) : m_strPath(strPath), m_bLoad(bLoad) {}

EImageHeader CheckImageHeader(FREE_IMAGE_FORMAT fif, const char* szPath)
{
    if (fif == FIF_RAW || !FreeImage_FIFSupportsNoPixels(fif)) return EImageHeader::eUnreadable;
    FIBITMAP* pHeader = SafeFile::LoadImage(fif, szPath, FIF_LOAD_NOPIXELS);
    if (!pHeader) return EImageHeader::eUnreadable;
    const unsigned long long pixels = (unsigned long long)FreeImage_GetWidth(pHeader) * FreeImage_GetHeight(pHeader);
    const unsigned long long bytes = pixels * ((FreeImage_GetBPP(pHeader) + 7) / 8 + 6);
    FreeImage_Unload(pHeader);
    if (pixels == 0) return EImageHeader::eNoPixels;
    return bytes > KQ_UI_GetAvailableMemory() ? EImageHeader::eTooLarge : EImageHeader::eFits;
}

void CLoadThread::run()
{
    // QThread::wait() joins inside Qt, unseen by TSan: the thread's end is released here and
    // acquired where its results are read.
    struct SEnd {
        CLoadThread* p;
        ~SEnd() { kq::TsanRelease(p); }
    } end{this};
    // FreeImage takes the file system's own encoding, so non-ASCII names load.
    const QByteArray path = QFile::encodeName(m_strPath);
    const QString strName = CExposure::ExtractFileName(m_strPath);
    // Only a regular file is opened (a FIFO would block the loader), checked on the very
    // descriptor that is read.
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    if (SafeFile::IsRegular(m_strPath)) {
        fif = SafeFile::ImageType(path.constData());
        if (fif == FIF_UNKNOWN) fif = FormatFromFileName(path.constData());
    }
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
        SeriesProgress::Message(eProgressLoad, strName + ": " + tr("Datei ist kein Bild"), eMessageError);
        return;
    }
    if (!m_bLoad) {
        m_pBitmap = g_pCheckedBitmapMarker;
        return;
    }
    // A header whose size cannot be held is refused before any pixel is decoded.
    switch (CheckImageHeader(fif, path.constData())) {
    case EImageHeader::eNoPixels:
        return;  // nothing to decode; the exposure that receives no bitmap names the file
    case EImageHeader::eTooLarge:
        SeriesProgress::Message(
            eProgressLoad,
            strName + ": " + QCoreApplication::translate("CExposureSeries", "nicht genug freier Speicher verfügbar"),
            eMessageError);
        return;
    case EImageHeader::eFits:
    case EImageHeader::eUnreadable:
        break;
    }
    // What the decoders say while this file's pixels are decoded (the loader has installed
    // the routers, also where the program's start-up did not run: tests, tools).
    DecoderMessages::CCapture capture;
    SDecodeFault fault;
    if (fif == FIF_JPEG) {
        SeriesProgress::Message(eProgressLoad, strName + ": " + tr("Bild ist verlustbehaftet"), eMessageWarning);
        const double start = KQ_UI_GetActualTime();
        if (m_bDecodePicture) m_pBitmap = DecodeJpegPicture(m_strPath, JPEG_ACCURATE, fault);
        if (!m_pBitmap) m_pBitmap = SafeFile::LoadImage(FIF_JPEG, path.constData(), JPEG_ACCURATE);
        std::printf("%6.2f ms Load: %s\n", KQ_UI_CalcTimeDifference(start), path.constData());
    } else if (fif == FIF_RAW) {
        // The camera's own rendering (embedded preview) tells how bright the developed
        // picture should be.
        FIBITMAP* pPreview = nullptr;
        {
            // What the preview's decode says is not about the picture that loads.
            DecoderMessages::CCapture previewCapture;
            pPreview = SafeFile::LoadImage(FIF_RAW, path.constData(), RAW_PREVIEW);
        }
        if (pPreview) {
            const unsigned width = FreeImage_GetWidth(pPreview);
            const unsigned height = FreeImage_GetHeight(pPreview);
            unsigned short* pPicture =
                width && height ? static_cast<unsigned short*>(std::calloc((size_t)width * height * 3, 2)) : nullptr;
            if (pPicture) {
                CExposure::own_FreeImage_ConvertToRGB16(pPreview, pPicture, false);
                m_fPreviewLuminance = KQ_UI_GetAverageLuminance(pPicture, (float)width, (float)height);
                std::free(pPicture);
            }
            FreeImage_Unload(pPreview);
        }
        const double start = KQ_UI_GetActualTime();
        m_pBitmap = SafeFile::LoadImage(FIF_RAW, path.constData(), RAW_DEFAULT);
        std::printf("%6.2f ms Load: %s\n", KQ_UI_CalcTimeDifference(start), path.constData());
    } else {
        if (fif == FIF_TIFF && m_bDecodePicture) m_pBitmap = DecodeTiffPicture(m_strPath, fault);
        if (!m_pBitmap) m_pBitmap = SafeFile::LoadImage(fif, path.constData(), 0);
    }
    // The picture loads as it was decoded; the user is told that part of it is missing.
    m_strDamage = DamageText(fault, capture, m_pBitmap);
    if (!m_strDamage.isEmpty()) {
        SeriesProgress::Message(eProgressLoad, strName + ": " + m_strDamage, eMessageWarning);
        std::printf("%s: %s\n", path.constData(), m_strDamage.toUtf8().constData());
    }
    std::fflush(stdout);
}

CImageLoader::CImageLoader() : m_iMaxThreads(QThread::idealThreadCount())
{
    // Set before any of its threads starts, so that they read the handlers set.
    DecoderMessages::InstallRouters();
}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecLuminances.clear();
    m_vecDamage.clear();
}

void CImageLoader::Enqueue(QString const& strPath, bool bLoad)
{
    CLoadThread* pThread = new CLoadThread(strPath, bLoad);
    pThread->m_bDecodePicture = m_bDecodePictures;
    m_vecThreads.append(pThread);
}

static bool NotStarted(const CLoadThread* pThread)
{
    return pThread && !pThread->isRunning() && !pThread->isFinished();
}

static QString StartText(const CLoadThread* pThread)
{
    const char* szText = pThread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                          : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
    return QCoreApplication::translate("CImageLoader", szText) + ": " + CExposure::ExtractFileName(pThread->m_strPath);
}

void CImageLoader::Load()
{
    SeriesProgress::OpenCategory(eProgressLoad, false);
    SeriesProgress::Message(eProgressLoad, QCoreApplication::translate("CImageLoader", "Ladevorgang"), eMessageInfo);
    SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    while (!AllFinished()) {
        // Start a wave: every thread of it is started before any is waited for.
        QVector<CLoadThread*> wave;
        for (CLoadThread* pThread : m_vecThreads) {
            if (!NotStarted(pThread)) continue;
            SeriesProgress::Message(eProgressLoad, StartText(pThread), eMessageInfo);
            pThread->start(QThread::InheritPriority);
            wave.append(pThread);
            if (m_iMaxThreads > 0 && wave.size() >= m_iMaxThreads) break;
        }
        // The wave ends when its slowest file is read. Every thread of it is waited for, even
        // one that has ended already: the progress after the last wait counts them all.
        for (CLoadThread* pThread : wave) {
            pThread->wait();
            UpdateProgressBar();
        }
    }

    for (CLoadThread* pThread : m_vecThreads) {
        if (!pThread) continue;
        kq::TsanAcquire(pThread);
        m_vecBitmaps.append(pThread->m_pBitmap);
        m_vecLuminances.append(pThread->m_fPreviewLuminance);
        m_vecDamage.append(pThread->m_strDamage);
    }
    DestroyThreads();
}

void CImageLoader::LoadNext()
{
    for (CLoadThread*& pThread : m_vecThreads) {
        if (!NotStarted(pThread)) continue;
        SeriesProgress::OpenCategory(eProgressLoad, false);
        SeriesProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
        SeriesProgress::Message(eProgressLoad, StartText(pThread), eMessageInfo);
        pThread->start(QThread::InheritPriority);
        pThread->wait();
        kq::TsanAcquire(pThread);
        m_vecBitmaps.append(pThread->m_pBitmap);
        m_vecLuminances.append(pThread->m_fPreviewLuminance);
        m_vecDamage.append(pThread->m_strDamage);
        delete pThread;
        pThread = nullptr;
        UpdateProgressBar();
        return;
    }
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* pThread : m_vecThreads)
        if (NotStarted(pThread)) return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* pThread : m_vecThreads)
        if (pThread && !pThread->isFinished()) return false;
    return true;
}

void CImageLoader::UpdateProgressBar()
{
    if (m_vecThreads.isEmpty()) return;
    int done = 0;
    for (const CLoadThread* pThread : m_vecThreads)
        if (!pThread || pThread->isFinished()) ++done;
    SeriesProgress::Progress(eProgressLoad, (float)done / (float)m_vecThreads.size());
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread* pThread : m_vecThreads) {
        if (!pThread) continue;
        pThread->wait();  // never delete a running thread
        delete pThread;
    }
    m_vecThreads.clear();
}
