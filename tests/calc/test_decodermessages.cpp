// The decoders' messages reach the capture of the thread that decodes, kept apart by kind,
// and every message still reaches the console sink.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <tiffio.h>

#include "calc/decodermessages.h"

namespace {

std::mutex g_SinkMutex;
std::vector<std::string> g_Sink;

void Sink(FREE_IMAGE_FORMAT, const char* szMessage)
{
    std::lock_guard<std::mutex> lock(g_SinkMutex);
    g_Sink.emplace_back(szMessage ? szMessage : "");
}

class DecoderMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DecoderMessages::InstallRouters();
        DecoderMessages::SetConsoleSink(Sink);
        std::lock_guard<std::mutex> lock(g_SinkMutex);
        g_Sink.clear();
    }
    void TearDown() override { DecoderMessages::SetConsoleSink(nullptr); }
};

}  // namespace

// Two threads decode at once: each capture holds its own thread's words only.
TEST_F(DecoderMessagesTest, EachThreadCapturesItsOwnMessages)
{
    std::atomic<int> ready{0};
    QStringList seen[2];
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([t, &ready, &seen] {
            DecoderMessages::CCapture capture;
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            for (int i = 0; i < 50; ++i)
                DecoderMessages::ImageLibraryMessage(FIF_JPEG, QByteArray("thread ").append(char('0' + t)).constData());
            seen[t] = capture.ImageLibrary();
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 2; ++t) {
        ASSERT_FALSE(seen[t].isEmpty());
        for (const QString& text : seen[t]) EXPECT_EQ(text, QString("thread %1").arg(t));
    }
    std::lock_guard<std::mutex> lock(g_SinkMutex);
    EXPECT_EQ(g_Sink.size(), 100u);
}

// libtiff's errors are faults, its warnings are not, and the lookup of an EXIF tag FreeImage
// makes in the wrong table is neither; an inner capture takes what is said while it lives,
// and nothing is captured without one.
TEST_F(DecoderMessagesTest, KindsAndNesting)
{
    DecoderMessages::ImageLibraryMessage(FIF_PNG, "before any capture");
    DecoderMessages::CCapture outer;
    DecoderMessages::TiffMessage(false, "TIFFReadDirectory", "Unknown field with tag 700");
    DecoderMessages::TiffMessage(true, "TIFFFieldWithTag", "Internal error, unknown tag 0x829a");
    EXPECT_FALSE(outer.FaultReported());
    EXPECT_EQ(outer.TiffWarnings(), QStringList{"TIFFReadDirectory: Unknown field with tag 700"});
    {
        DecoderMessages::CCapture inner;
        DecoderMessages::TiffMessage(true, "TIFFFillStrip", "Read error at scanline 32");
        EXPECT_TRUE(inner.FaultReported());
        EXPECT_EQ(inner.FaultText(), "TIFFFillStrip: Read error at scanline 32");
    }
    EXPECT_FALSE(outer.FaultReported());
    DecoderMessages::ImageLibraryMessage(FIF_TIFF, "Warning: parsing error.");
    DecoderMessages::TiffMessage(true, "TIFFReadEncodedStrip", "Read error");
    EXPECT_EQ(outer.FaultText(), "TIFFReadEncodedStrip: Read error; Warning: parsing error.");
    std::lock_guard<std::mutex> lock(g_SinkMutex);
    // Everything but the tag lookup reached the console.
    EXPECT_EQ(g_Sink.size(), 5u);
}

// The routers are the ones libtiff and FreeImage call: a real decode fault on this thread
// lands in its capture.
TEST_F(DecoderMessagesTest, LibrariesReachTheCapture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = (dir.path() + "/missing.tif").toUtf8();
    DecoderMessages::CCapture capture;
    EXPECT_EQ(TIFFOpen(path.constData(), "r"), nullptr);
    EXPECT_FALSE(capture.TiffErrors().isEmpty());
    EXPECT_EQ(FreeImage_Load(FIF_TIFF, path.constData(), 0), nullptr);
    EXPECT_FALSE(capture.ImageLibrary().isEmpty());
}
