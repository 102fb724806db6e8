// The grouping decision and the folder listing of the batch scan, by table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/batchgrouping.h"

using namespace BatchGrouping;

namespace {

// Builds one present series per count, all of the same size (800 x 600 unless given), as the
// scan's list of series would hold them.
QVector<SSeriesInfo> Series(std::initializer_list<int> counts, QSize size = QSize(800, 600))
{
    QVector<SSeriesInfo> v;
    for (int c : counts) v.append(SSeriesInfo{true, c, size});
    return v;
}

}  // namespace

// The table pins both edges: 0.01 is accepted but 0.0099 is not, and 0.949 is accepted but 0.95 is
// not, so the accepted range is [0.01, 0.95). NaN is refused.
TEST(BatchGrouping, LuminanceAcceptance)
{
    struct Row {
        float x;
        bool bAccepted;
    } rows[] = {{0.005f, false}, {0.0099f, false}, {0.01f, true},  {0.5f, true},
                {0.949f, true},  {0.95f, false},   {0.97f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const Row& r : rows) EXPECT_EQ(AcceptLuminance(r.x), r.bAccepted) << r.x;
}

TEST(BatchGrouping, ThresholdFollowsTheBends)
{
    // Written out: 0.3 + x at the dark end, 0.5 in the middle, 1.3 - x at the bright end.
    for (double x = 0.01; x < 0.95; x += 0.01) {
        // Worked values: x = 0.1 gives 0.4, x = 0.5 gives 0.5, and x = 0.9 gives 1.3 - 0.9 = 0.4.
        const double expected = x <= 0.2 ? 0.3 + x : (x >= 0.8 ? 1.3 - x : 0.5);
        EXPECT_NEAR(Threshold((float)x), expected, 1e-6) << x;
    }
}

TEST(BatchGrouping, AutomaticChoice)
{
    struct Row {
        const char* szCase;
        float x;
        QVector<SSeriesInfo> series;
        QVector<float> scores;
        int iExpected;
    };
    const Row rows[] = {
        {"first image starts a series", 0.5f, {}, {}, -1},
        {"x=0.1 needs more than 0.4: 0.41", 0.1f, Series({3}), {0.41f}, 0},
        {"x=0.1 needs more than 0.4: 0.39", 0.1f, Series({3}), {0.39f}, -1},
        {"x=0.5 needs more than 0.5: 0.5", 0.5f, Series({3}), {0.5f}, -1},
        {"x=0.5 needs more than 0.5: 0.51", 0.5f, Series({3}), {0.51f}, 0},
        {"x=0.9 needs more than 0.4: 0.41", 0.9f, Series({3}), {0.41f}, 0},
        {"x=0.9 needs more than 0.4: 0.40", 0.9f, Series({3}), {0.40f}, -1},
        {"0.7/0.7: the later series", 0.5f, Series({2, 2}), {0.7f, 0.7f}, 1},
        {"0.995 beats 0.98 met before", 0.5f, Series({2, 2}), {0.995f, 0.98f}, 0},
        {"best of three", 0.5f, Series({2, 2, 2}), {0.6f, 0.8f, 0.7f}, 1},
        {"a series of 18 is skipped", 0.5f, Series({18}), {0.999f}, -1},
        {"17 is still considered", 0.5f, Series({17}), {0.9f}, 0},
        {"removed series skipped", 0.5f, {SSeriesInfo{false, 0, {}}, SSeriesInfo{true, 2, {800, 600}}}, {0.99f, 0.2f}, -1},
    };
    for (const Row& r : rows) {
        QVector<int> asked;
        // The scorer records every index it is asked about, so the check below can prove that
        // removed series and series of more than 17 are never scored.
        const int got = ChooseAutomatic(r.x, r.series, [&](int i) {
            asked.append(i);
            return r.scores[i];
        });
        EXPECT_EQ(got, r.iExpected) << r.szCase;
        for (int i : asked) EXPECT_TRUE(r.series[i].bPresent && r.series[i].iCount <= 17) << r.szCase;
    }
}

TEST(BatchGrouping, FixedGroupingOfThree)
{
    // 8 images of one size, then one of another size, then one more of the first size.
    QVector<SSeriesInfo> series;
    const QSize a(800, 600), b(640, 480);
    // Mirrors the scan: -1 opens a new series of one image of that size; otherwise the chosen
    // series grows by one.
    auto feed = [&](QSize size) {
        const int i = ChooseFixed(3, series, size);
        if (i < 0)
            series.append(SSeriesInfo{true, 1, size});
        else
            ++series[i].iCount;
    };
    for (int k = 0; k < 8; ++k) feed(a);
    feed(b);
    QVector<int> counts;
    for (const SSeriesInfo& s : series) counts.append(s.iCount);
    // Traced: the eight 800 x 600 images fill 3, 3 and 2, and the 640 x 480 image cannot join any
    // of them, so it opens a fourth series of 1.
    EXPECT_EQ(counts, (QVector<int>{3, 3, 2, 1}));
    // The next image of the first size joins the last series of that size with room.
    feed(a);
    // Series 2 held 2 of the first size, so it is the one with room and reaches 3, and no fifth
    // series appears.
    EXPECT_EQ(series[2].iCount, 3);
    EXPECT_EQ(series.size(), 4);
    // Single images: one series each.
    QVector<SSeriesInfo> singles;
    for (int k = 0; k < 3; ++k) {
        // With a group size of 1, a series is already full after one image, so every image asks
        // for a new one.
        EXPECT_EQ(ChooseFixed(1, singles, a), -1);
        singles.append(SSeriesInfo{true, 1, a});
    }
    // A removed series never receives an image.
    QVector<SSeriesInfo> removed{SSeriesInfo{false, 0, a}};
    EXPECT_EQ(ChooseFixed(3, removed, a), -1);
}

namespace {

void Touch(QString const& path)
{
    QFile f(path);
    // An ASSERT in a void helper ends only this helper, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

QStringList Names(QStringList const& paths, QString const& root)
{
    QStringList out;
    // Compares names relative to the root, so the test does not depend on the temporary folder's
    // path.
    for (const QString& p : paths) out.append(QDir(root).relativeFilePath(p));
    return out;
}

}  // namespace

TEST(BatchListing, Table)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    QDir(root).mkpath("sub/deeper");
    Touch(root + "/b.JPG");
    Touch(root + "/A.jpg");
    Touch(root + "/c.tif");
    Touch(root + "/noext");
    Touch(root + "/sub/B2.png");
    Touch(root + "/sub/deeper/a3.png");
    // A FIFO among the files checks that the listing keeps only regular files.
    ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.fifo").constData(), 0600), 0);
    // A symlink cycle must not trap the walk; a symlinked folder is not followed.
    ASSERT_EQ(symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/sub/loop").constData()), 0);

    const QStringList flat = ListFolder(root, false);
    // Folder name order (case-sensitive), names with a "." only, no FIFO, no folders.
    EXPECT_EQ(Names(flat, root), (QStringList{"A.jpg", "b.JPG", "c.tif"}));
    for (const QString& p : flat) EXPECT_TRUE(p.startsWith(root + "/"));

    const QStringList deep = ListFolder(root, true);
    // The recursive listing keeps "noext", which the flat one drops, and it finds nothing under
    // sub/loop because that link leads back to the root.
    EXPECT_EQ(Names(deep, root), (QStringList{"A.jpg", "b.JPG", "c.tif", "noext", "sub/B2.png", "sub/deeper/a3.png"}));

    // The cancel flag is already set before the walk, so the listing comes back empty.
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(ListFolder(root, true, &cancel).isEmpty());
    EXPECT_TRUE(ListFolder(root + "/missing", true).isEmpty());
    EXPECT_TRUE(ListFolder(QString(), false).isEmpty());
}

TEST(BatchListing, CaseInsensitiveOrder)
{
    EXPECT_TRUE(CaseInsensitiveLessThan("a.jpg", "B.jpg"));
    EXPECT_FALSE(CaseInsensitiveLessThan("B.jpg", "a.jpg"));
    // "A.jpg" and "a.jpg" are neither less than the other, so they count as equal.
    EXPECT_FALSE(CaseInsensitiveLessThan("A.jpg", "a.jpg"));
}
