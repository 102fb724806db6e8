// Paints every picture the program embeds: the "silk" icon theme, the cursors
// and the style sheet's check-box and combo-box pictures, and writes
// assets.cmake, the list of embedded files.
//
//   brivanto_assetpainter write <resources dir>    paint into the folder
//   brivanto_assetpainter check <resources dir>    compare the folder with a fresh painting
//   brivanto_assetpainter sheet <png> [scale [names...]]  a labelled contact sheet

#include "glyphs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{
using FPaint = std::function<void(QPainter&)>;

// One embedded picture: the file it becomes, the pixel size of its canvas, and the callback that
// draws it. Icons and cursors use 32 x 32. The style pictures use 30 x 30 and 18 x 12.
struct SPicture
{
    // Write and Check join this to the directory given on the command line, and Write lists it
    // unchanged in assets.cmake. Sheet matches names against its base name without the extension.
    QString sPath; // relative to resources/
    int iWidth;
    int iHeight;
    // Paint calls this once for each painting, on an antialiased painter over a transparent
    // canvas. It draws in the picture's own pixel coordinates.
    FPaint paint;
};

// Picture plus badge, the theme's common form.
FPaint With(FPaint main, FPaint badge)
{
    // Both callables are captured by value, so the closure still works after the temporaries built
    // in Icons are gone. The badge is drawn after the main picture, so it lands on top.
    return [main, badge](QPainter& p) {
        main(p);
        Badge(p, badge);
    };
}

// Appends the icon theme in a fixed order. Every icon is painted on a 32 x 32 canvas, whatever the
// folder name says. Most icons are built from a few shared glyph callables, either alone or
// combined with a badge through With.
void Icons(std::vector<SPicture>& out)
{
    // Names are used exactly as given. Within a folder they must stay unique: a repeated name
    // would be saved twice by Write, the later painting winning, and would appear twice in
    // assets.cmake.
    auto add = [&out](const char* szName, FPaint f) {
        out.push_back({QStringLiteral("icons/silk/16x16/") + QLatin1String(szName) + QStringLiteral(".png"), 32, 32,
                       std::move(f)});
    };
    // These shared painters are plain values. Each use in add or With copies them, so one value
    // can back several icons.
    const FPaint photo = [](QPainter& p) { Photo(p, QRectF(2, 5, 28, 22)); };
    const FPaint stack = [](QPainter& p) { PhotoStack(p); };
    const FPaint plus = [](QPainter& p) { Plus(p); };
    const FPaint minus = [](QPainter& p) { Minus(p); };
    const FPaint cross = [](QPainter& p) { Cross(p); };
    const FPaint check = [](QPainter& p) { Check(p); };
    const FPaint disk = [](QPainter& p) { Disk(p); };
    const FPaint pencil = [](QPainter& p) { Pencil(p); };
    const FPaint reset = [](QPainter& p) { Reset(p); };
    const FPaint arrowIn = [](QPainter& p) { Arrow(p, QPointF(2, 16), QPointF(30, 16), pal::Green, 10); };
    const FPaint arrowOut = [](QPainter& p) { Arrow(p, QPointF(2, 30), QPointF(30, 2), pal::Blue, 10); };
    const FPaint openFolder = [](QPainter& p) { Folder(p, true); };
    const FPaint helpCircle = [](QPainter& p) {
        Circle(p, pal::Blue);
        QuestionMark(p, Qt::white);
    };

    // Program and progress window.
    add("ProgrammSmybol", [](QPainter& p) { Aperture(p); });
    add("ProgressWait", [](QPainter& p) { Hourglass(p); });
    add("ProgressContinue", [](QPainter& p) { Play(p); });
    add("ProgressStop", [](QPainter& p) { Stop(p); });

    // Main window actions.
    add("newProject", [](QPainter& p) { House(p); });
    add("openProject", openFolder);
    add("saveProject", disk);
    // The same disk glyph as saveProject, with the pencil as its badge. The pattern repeats below:
    // one base glyph plus a badge that marks the variant.
    add("saveProjectAs", With(disk, pencil));
    add("menuProject", With([](QPainter& p) { Folder(p, false); }, [](QPainter& p) { Aperture(p); }));
    add("loadImage", With(photo, arrowIn));
    add("loadExposureLatitude", With(stack, arrowIn));
    add("batchbrowser", With(stack, [](QPainter& p) { Lens(p); }));
    add("saveResultImage", With(photo, disk));
    add("sendResultImageTo", With(photo, arrowOut));
    // Both undo icons draw the identical curved arrow and differ only in the badge: a disk here,
    // an open folder in UndoLaden.
    add("UndoSpeichern", With([](QPainter& p) { CurvedArrow(p, QPointF(17, 18), 10, 20, 160, pal::Blue, 5.5); }, disk));
    add("UndoLaden", With([](QPainter& p) { CurvedArrow(p, QPointF(17, 18), 10, 20, 160, pal::Blue, 5.5); },
                          [](QPainter& p) { Folder(p, true); }));
    add("ProgramQuit", [](QPainter& p) { Door(p); });
    add("editExposureLatitude", With(stack, pencil));
    add("editWeightMaps", With(
                              [](QPainter& p) {
                                  Shape(p, RoundRect(QRectF(2.5, 4, 27, 24), 2), pal::Dark, 1.4);
                                  // A horizontal grey ramp inside the frame, from near black at x
                                  // = 4 to near white at x = 28.
                                  QLinearGradient g(4, 0, 28, 0);
                                  g.setColorAt(0, QColor(0x20, 0x20, 0x20));
                                  g.setColorAt(1, QColor(0xf0, 0xf0, 0xf0));
                                  p.setPen(Qt::NoPen);
                                  p.setBrush(g);
                                  p.drawRect(QRectF(4.5, 6, 23, 20));
                              },
                              [](QPainter& p) { Brush(p, pal::Red); }));
    add("postProcessing", [](QPainter& p) { ToneCurve(p); });
    add("rawdevelopment", [](QPainter& p) { Camera(p); });
    add("ResetWindowPositions", With([](QPainter& p) { WindowLayout(p); }, reset));
    add("properties", [](QPainter& p) { Gear(p); });
    add("batch", With(stack, [](QPainter& p) { Gear(p, pal::Orange); }));
    add("Web", [](QPainter& p) { Globe(p); });
    add("Help", With([](QPainter& p) { Book(p); }, helpCircle));
    add("About", [](QPainter& p) {
        Circle(p, pal::Blue);
        InfoMark(p, Qt::white);
    });
    add("help", helpCircle);
    add("showExifInfo", With(photo, [](QPainter& p) {
            Circle(p, pal::Blue);
            InfoMark(p, Qt::white);
        }));
    add("histogramm", [](QPainter& p) { Histogram(p); });
    // styles[i][0] is the body palette and styles[i][1] the accent palette, one row for each
    // StyleSheet icon in styleNames order.
    const SPal styles[4][2] = {{{QColor(0x8e, 0x8e, 0x8e), QColor(0x4e, 0x4e, 0x4e), QColor(0x1f, 0x1f, 0x1f)},
                                {QColor(0xdf, 0xdf, 0xff), QColor(0x8f, 0x8f, 0x9f), QColor(0x4f, 0x4f, 0x5f)}},
                               {{QColor(0x6e, 0x6e, 0x6e), QColor(0x2e, 0x2e, 0x2e), QColor(0x0e, 0x0e, 0x0e)},
                                {QColor(0xbf, 0xbf, 0xaf), QColor(0x6f, 0x6f, 0x5f), QColor(0x3f, 0x3f, 0x2f)}},
                               {{QColor(0x6e, 0x6e, 0x6e), QColor(0x2e, 0x2e, 0x2e), QColor(0x0e, 0x0e, 0x0e)},
                                {QColor(0xbf, 0xbf, 0xbf), QColor(0x6f, 0x6f, 0x6f), QColor(0x3f, 0x3f, 0x3f)}},
                               {{QColor(0xfe, 0xfe, 0xfe), QColor(0xbe, 0xbe, 0xbe), QColor(0x5f, 0x5f, 0x5f)},
                                {QColor(0xff, 0xff, 0xff), QColor(0xcf, 0xcf, 0xcf), QColor(0x3f, 0x3f, 0x3f)}}};
    const char* styleNames[4] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4"};
    for (int i = 0; i < 4; ++i)
    {
        const SPal back = styles[i][0];
        const SPal accent = styles[i][1];
        // The two palettes are copied into the closure because the styles array belongs to this
        // call of Icons, and the painting happens later, in Paint.
        add(styleNames[i], [back, accent](QPainter& p) {
            Shape(p, RoundRect(QRectF(2.5, 3.5, 27, 25), 3), back);
            Shape(p, RoundRect(QRectF(2.5, 3.5, 27, 7), 2), accent, 1.2);
            Shape(p, RoundRect(QRectF(6, 14, 20, 4), 1.5), accent, 1);
            Shape(p, RoundRect(QRectF(6, 21, 13, 4), 1.5), accent, 1);
        });
    }
    // A diagonal orange-to-blue gradient frame from (0, 0) to (32, 32), with a smaller photo of 16
    // x 16 centred on top.
    add("FrameColor", [](QPainter& p) {
        QLinearGradient g(0, 0, 32, 32);
        g.setColorAt(0, QColor(0xf0, 0xa0, 0x50));
        g.setColorAt(1, QColor(0x50, 0x70, 0xc0));
        p.setPen(QPen(pal::Dark.dark, 1.4));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 2, 2);
        Photo(p, QRectF(8, 8, 16, 16));
    });

    // Weight painting.
    const QColor paintColors[3] = {QColor(0xe0, 0x28, 0x28), QColor(0x28, 0xb0, 0x28), QColor(0x28, 0x50, 0xe8)};
    const char* paintNames[3] = {"PaintRed", "PaintGreen", "PaintBlue"};
    for (int i = 0; i < 3; ++i)
    {
        const QColor c = paintColors[i];
        // c is captured by value for the same reason as the style palettes: paintColors is gone by
        // the time the icon is painted.
        add(paintNames[i], [c](QPainter& p) {
            QPainterPath blob;
            blob.moveTo(16, 3);
            blob.cubicTo(26, 3, 30, 10, 28, 17);
            blob.cubicTo(26, 25, 20, 30, 13, 28);
            blob.cubicTo(5, 26, 2, 19, 4, 12);
            blob.cubicTo(6, 6, 10, 3, 16, 3);
            // The shades come from the base colour itself. darker(200) halves the HSV value, so
            // red 0xe0 becomes about 0x70 for the outline.
            Shape(p, blob, SPal{c.lighter(170), c, c.darker(200)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            // A half-transparent white spot (alpha 150) in the upper left, drawn after the blob so
            // it sits on top.
            p.drawEllipse(QPointF(11, 10), 3, 2);
        });
    }
    add("PaintBrush", [](QPainter& p) { Brush(p, pal::Dark); });
    add("PaintSoften", [](QPainter& p) { Drop(p, pal::Cyan); });
    add("PaintFlat", [](QPainter& p) { Trowel(p); });
    add("PaintStamp", [](QPainter& p) { Stamp(p); });
    add("PaintErase", [](QPainter& p) { Eraser(p); });
    const char* sizeNames[5] = {"PaintSmall", "PaintSmallMedium", "PaintMedium", "PaintMediumLarge", "PaintLarge"};
    // Radii of the filled brush circle, from 2.5 up to 12.5. All of them stay inside the dashed
    // ring of radius 13.5 centred at (16, 16).
    const qreal sizes[5] = {2.5, 4.5, 7, 9.5, 12.5};
    for (int i = 0; i < 5; ++i)
    {
        const qreal r = sizes[i];
        add(sizeNames[i], [r](QPainter& p) {
            p.setPen(QPen(pal::Grey.light, 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
            // The highlight sits up and to the left by 0.3 r and reaches 1.3 r. For r = 7 the
            // centre is (13.9, 13.9) and the radius 9.1.
            QRadialGradient g(QPointF(16 - r * 0.3, 16 - r * 0.3), r * 1.3);
            g.setColorAt(0, QColor(0xff, 0xff, 0xff));
            g.setColorAt(1, pal::Grey.base);
            p.setPen(QPen(pal::Dark.dark, 1.3));
            p.setBrush(g);
            p.drawEllipse(QPointF(16, 16), r, r);
        });
    }
    add("PaintDeGhostFull", With([](QPainter& p) { Ghost(p); }, cross));
    add("PaintEraseFull", With([](QPainter& p) { Eraser(p); }, [](QPainter& p) { Trash(p); }));

    // Image preview.
    add("PreviewMode", [](QPainter& p) { Eye(p); });
    add("RealtimeMode", [](QPainter& p) { Lightning(p); });
    add("RealtimeModeRefresh", [](QPainter& p) { Refresh(p); });
    add("BorderPixel", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(2.5, 2.5, 27, 27), 1), pal::Paper, 1.4);
        p.setPen(Qt::NoPen);
        // A 4 x 4 grid of 5-pixel squares on a 6-pixel pitch, starting at 4.5. The last square
        // ends at 27.5, inside the frame that spans 2.5 to 29.5.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // Four cells count as clipped: (3,0), (3,1) and (2,0) are painted red, and (0,3)
                // is painted blue.
                const bool bClipped = (x == 3 && y < 2) || (x == 2 && y == 0) || (x == 0 && y == 3);
                p.setBrush(bClipped ? (x == 0 ? pal::Blue.base : pal::Red.base)
                                    : QColor::fromHsvF(0, 0, 0.35 + 0.12 * (x + y) / 2.0));
                p.drawRect(QRectF(4.5 + x * 6, 4.5 + y * 6, 5, 5));
            }
    });
    add("Zoom1to1", [](QPainter& p) {
        Lens(p);
        // "1:1" in strokes inside the glass.
        for (const qreal x : {9.0, 17.0})
        {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal::Dark.dark, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            // Each stroke is a small flag and a stem. The two run at x = 9 and x = 17, and the
            // colon dots at x = 13 sit between them.
            p.drawPolyline(QPolygonF({QPointF(x - 2, 10.5), QPointF(x, 8.5), QPointF(x, 17.5)}));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Dark.dark);
        p.drawEllipse(QPointF(13, 11), 1.2, 1.2);
        p.drawEllipse(QPointF(13, 15.5), 1.2, 1.2);
    });
    add("ZoomFit2Screen", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(8, 8, 16, 16), 1), pal::Paper, 1.3);
        // Each arrow starts at a corner of the centred square and ends at the matching corner of
        // the canvas.
        Arrow(p, QPointF(12, 12), QPointF(3, 3), pal::Blue, 3.5);
        Arrow(p, QPointF(20, 12), QPointF(29, 3), pal::Blue, 3.5);
        Arrow(p, QPointF(12, 20), QPointF(3, 29), pal::Blue, 3.5);
        Arrow(p, QPointF(20, 20), QPointF(29, 29), pal::Blue, 3.5);
    });
    add("Geometrie", [](QPainter& p) { SetSquare(p); });
    // Builds one painter for both mirror icons. The vertical variant rotates the whole drawing by
    // 90 degrees about the centre (16, 16), so one set of coordinates serves Mirror and Flip.
    auto mirrorPair = [](bool bVertical) {
        return [bVertical](QPainter& p) {
            // save and restore enclose the rotation, so the painter returns to the untransformed
            // state it had when the closure started.
            p.save();
            if (bVertical)
            {
                p.translate(16, 16);
                p.rotate(90);
                p.translate(-16, -16);
            }
            // The two triangles are mirror images across the dashed axis at x = 16. Their edges
            // lie 3 pixels from it (13 and 19), and their outer corners 14 pixels from it (2 and
            // 30).
            Shape(p, Polygon({QPointF(13, 4), QPointF(13, 28), QPointF(2, 28)}), pal::Blue);
            Shape(p, Polygon({QPointF(19, 4), QPointF(19, 28), QPointF(30, 28)}), pal::Grey);
            p.setPen(QPen(pal::Red.base, 1.6, Qt::DashLine));
            p.drawLine(QPointF(16, 1.5), QPointF(16, 30.5));
            p.restore();
        };
    };
    add("Mirror", mirrorPair(false));
    add("Flip", mirrorPair(true));
    add("RotateLeft", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(12, 12, 17, 17), 1.5), pal::Paper, 1.3);
        CurvedArrow(p, QPointF(18, 18), 13, 80, 110, pal::Blue, 5);
    });
    add("RotateRight", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(3, 12, 17, 17), 1.5), pal::Paper, 1.3);
        CurvedArrow(p, QPointF(14, 18), 13, 100, -110, pal::Blue, 5);
    });
    add("AlignScroll", [](QPainter& p) {
        Arrow(p, QPointF(16, 16), QPointF(16, 1.5), pal::Blue, 4.5);
        Arrow(p, QPointF(16, 16), QPointF(16, 30.5), pal::Blue, 4.5);
        Arrow(p, QPointF(16, 16), QPointF(1.5, 16), pal::Blue, 4.5);
        Arrow(p, QPointF(16, 16), QPointF(30.5, 16), pal::Blue, 4.5);
        // The circle is drawn last so that it covers the place where the four arrows start.
        Circle(p, pal::Steel, 3.5);
    });
    add("AlignDetail", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(2.5, 2.5, 27, 27), 1.5), pal::Paper, 1.3);
        QPainterPath mesh;
        for (int i = 0; i < 4; ++i)
        {
            // Four lines in each direction, at t = 6.5, 12.8, 19.1 and 25.4. The control points
            // 2.5 either side of t give each line an S-shaped wave.
            const qreal t = 6.5 + i * 6.3;
            mesh.moveTo(4, t);
            mesh.cubicTo(12, t - 2.5, 20, t + 2.5, 28, t);
            mesh.moveTo(t, 4);
            mesh.cubicTo(t + 2.5, 12, t - 2.5, 20, t, 28);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::Blue.base, 1.4));
        p.drawPath(mesh);
        // The badge is added here directly, because the frame and mesh are drawn in the same
        // closure rather than passed to With.
        Badge(p, [](QPainter& q) { Lens(q); });
    });
    add("MergeSliderZero", [](QPainter& p) { SliderGlyph(p, false); });
    add("MergeSliderRGB", [](QPainter& p) { SliderGlyph(p, true); });
    add("Pipette", [](QPainter& p) { Pipette(p); });
    add("PfeilRechts", [](QPainter& p) { Arrow(p, QPointF(2, 16), QPointF(30, 16), pal::Grey, 8); });

    // Shared widgets and panels.
    add("CollapsableArrowUp", [](QPainter& p) { Chevron(p, true); });
    add("CollapsableArrowDown", [](QPainter& p) { Chevron(p, false); });
    add("ExposureDelete", cross);

    // Post-processing panel: filter categories on (coloured, ticked) and off (grey).
    struct SCategory
    {
        const char* szActive;
        const char* szInActive;
        // Takes the painter and an active flag: true paints the coloured form, false the grey
        // form.
        std::function<void(QPainter&, bool)> glyph;
    };
    const std::vector<SCategory> categories = {
        {"FilterListEnhanceActive", "FilterListEnhanceInActive",
         [](QPainter& p, bool b) { Sharpen(p, b ? pal::Orange : pal::Grey); }},
        {"FilterListGeometryActive", "FilterListGeometryInActive",
         [](QPainter& p, bool b) {
             // The inactive geometry form is not a grey SetSquare. It is a triangle with a smaller
             // triangle cut out of it.
             if (b)
                 SetSquare(p);
             else
             {
                 QPainterPath tri = Polygon({QPointF(3, 3), QPointF(3, 29), QPointF(29, 29)});
                 Shape(p, tri.subtracted(Polygon({QPointF(8, 14), QPointF(8, 24), QPointF(18, 24)})), pal::Grey);
             }
         }},
        {"FilterListLuminanceActive", "FilterListLuminanceInActive",
         [](QPainter& p, bool b) { Sun(p, b ? pal::Yellow : pal::Grey); }},
        {"FilterListColorActive", "FilterListColorInActive",
         [](QPainter& p, bool b) {
             if (b)
                 ColorCircles(p);
             else
             {
                 p.setPen(QPen(pal::Grey.dark, 1.2));
                 p.setBrush(QColor(0xb0, 0xb0, 0xb0, 200));
                 p.drawEllipse(QPointF(16, 11), 8.5, 8.5);
                 p.drawEllipse(QPointF(10.5, 20.5), 8.5, 8.5);
                 p.drawEllipse(QPointF(21.5, 20.5), 8.5, 8.5);
             }
         }},
        {"FilterListSmoothActive", "FilterListSmoothInActive",
         [](QPainter& p, bool b) { Wave(p, b ? pal::Cyan : pal::Grey); }},
        {"FilterListArtisticActive", "FilterListArtisticInActive",
         [](QPainter& p, bool b) { Brush(p, b ? pal::Purple : pal::Grey); }},
    };
    for (const SCategory& c : categories)
    {
        // The glyph is copied out of the entry because categories belongs to this call of Icons,
        // and the closures built below outlive it.
        auto glyph = c.glyph;
        // The active file gets the tick badge through With. The inactive file gets a grey minus
        // badge, added inside its own closure.
        add(c.szActive, With([glyph](QPainter& p) { glyph(p, true); }, check));
        add(c.szInActive, [glyph](QPainter& p) {
            glyph(p, false);
            Badge(p, [](QPainter& q) { Minus(q, pal::Grey); });
        });
    }
    add("FilterListAllActive", With([](QPainter& p) { ListLines(p); }, check));
    add("FilterListAllInActive", With([](QPainter& p) { ListLines(p); }, cross));
    add("StacklistAllActive", [](QPainter& p) { Layers(p, 0, 3); });
    add("StacklistUptothis", [](QPainter& p) { Layers(p, 1, 3); });
    add("StacklistOnlythis", [](QPainter& p) { Layers(p, 1, 1); });
    add("StacklistAllInActive", [](QPainter& p) { Layers(p, 4, 4); });
    add("FilmTypPre", [](QPainter& p) {
        // The film strip is shrunk to 85 % and shifted right. Its arrow enters from the left.
        // FilmTypPost mirrors this: strip shifted left, arrow leaving on the right.
        Scaled(p, 0.85, 3, 0, [](QPainter& q) { FilmStrip(q); });
        Arrow(p, QPointF(1, 16), QPointF(12, 16), pal::Green, 5);
    });
    add("FilmTypPost", [](QPainter& p) {
        Scaled(p, 0.85, -3, 0, [](QPainter& q) { FilmStrip(q); });
        Arrow(p, QPointF(20, 16), QPointF(31, 16), pal::Green, 5);
    });
    add("KontextMenuTMadd", With([](QPainter& p) { ToneCurve(p); }, plus));
    add("KontextMenuActive", [](QPainter& p) {
        Circle(p, pal::Grey, 12);
        Scaled(p, 0.7, 0, 0, [](QPainter& q) { Minus(q, pal::Grey); });
    });
    add("KontextMenuInactive", [](QPainter& p) {
        Circle(p, pal::Green, 12);
        Scaled(p, 0.65, 0, 0, [](QPainter& q) { Check(q, SPal{Qt::white, QColor(0xf0, 0xf0, 0xf0), pal::Green.dark}); });
    });
    add("KontextMenuDuplicate", [](QPainter& p) { Pages(p); });
    add("KontextMenuToDefault", reset);
    add("KontextMenuTop", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(4, 2.5, 24, 5), 1.5), pal::Steel, 1.3);
        Arrow(p, QPointF(16, 30), QPointF(16, 9), pal::Blue, 8);
    });
    add("KontextMenuBottom", [](QPainter& p) {
        Shape(p, RoundRect(QRectF(4, 24.5, 24, 5), 1.5), pal::Steel, 1.3);
        Arrow(p, QPointF(16, 2), QPointF(16, 23), pal::Blue, 8);
    });
    add("KontextMenuDelete", cross);
    add("KontextMenuDeleteAll", With([](QPainter& p) { ListLines(p); }, cross));

    // Preset gallery and combination.
    add("PresetCopy", [](QPainter& p) { Pages(p); });
    add("PresetToDefault", reset);
    add("PresetSave", disk);
    add("PresetEdit", pencil);
    add("PresetDelete", [](QPainter& p) { Trash(p); });
    add("PresetCombine", [](QPainter& p) {
        Tile(p, QRectF(2, 2, 17, 17), pal::Orange);
        Tile(p, QRectF(13, 13, 17, 17), pal::Blue);
    });
    add("PresetCombineAdd", plus);

    // Batch window, settings dialogs.
    add("SetDefault", [](QPainter& p) {
        // The reset glyph in orange, with a dark orange dot of radius 3 at the centre (16, 16).
        Reset(p, pal::Orange);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Orange.dark);
        p.drawEllipse(QPointF(16, 16), 3, 3);
    });
    add("Continue", [](QPainter& p) { Arrow(p, QPointF(2, 16), QPointF(30, 16), pal::Green, 10); });
    add("BatchSeriesLoad", With(stack, openFolder));
    add("BatchSeriesDeactivate", With(stack, [](QPainter& p) { Minus(p, pal::Grey); }));
    add("BatchSeriesDelete", With(stack, cross));
    add("BatchSeriesNew", With(stack, plus));
    add("BatchImageCut", With(photo, [](QPainter& p) { Scissors(p); }));
    add("BatchImagePaste", With([](QPainter& p) { Clipboard(p); }, photo));
    add("BatchImageDelete", With(photo, cross));
}

// Appends the cursor pictures: 32 x 32 PNGs under cursor/, named Cursor_<name>.png.
void Cursors(std::vector<SPicture>& out)
{
    auto add = [&out](const char* szName, FPaint f) {
        out.push_back(
            {QStringLiteral("cursor/Cursor_") + QLatin1String(szName) + QStringLiteral(".png"), 32, 32, std::move(f)});
    };
    // Tools point with their upper left corner (hot spot 0, 0): a small arrow
    // sits there and the tool beside it.
    const FPaint pointer = [](QPainter& p) {
        // The small pointer whose tip sits at (0.8, 0.8), so it touches the hot spot at the upper
        // left corner.
        Shape(p, Polygon({QPointF(0.8, 0.8), QPointF(0.8, 13), QPointF(4, 10), QPointF(6.5, 15.5), QPointF(8.5, 14.5),
                          QPointF(6.2, 9.3), QPointF(10.5, 9.3)}),
              SPal{Qt::white, QColor(0xf4, 0xf4, 0xf4), Qt::black}, 1.2);
    };
    // Shrinks the tool glyph with Scaled using 0.62 and an offset of 5.5, 5.5. The pointer is
    // drawn after it so the arrow stays on top.
    auto tool = [pointer](FPaint g) {
        return [pointer, g](QPainter& p) {
            Scaled(p, 0.62, 5.5, 5.5, g);
            pointer(p);
        };
    };
    // The same as tool, except that the glyph also carries the Stamp badge before it is shrunk.
    auto stamped = [tool](FPaint g) {
        return tool([g](QPainter& p) {
            g(p);
            Badge(p, [](QPainter& q) { Stamp(q); });
        });
    };
    add("Arrow", [](QPainter& p) {
        // The plain arrow cursor: the same outline as the small pointer, larger, with its tip at
        // (1, 1).
        Shape(p, Polygon({QPointF(1, 1), QPointF(1, 22), QPointF(6.5, 17), QPointF(10.5, 25.5), QPointF(14, 24),
                          QPointF(10, 15.5), QPointF(17, 15.5)}),
              SPal{Qt::white, QColor(0xf4, 0xf4, 0xf4), Qt::black}, 1.5);
    });
    // The glyph's tip ends on pixel (0, 31), the hot spot.
    add("Pipette", [](QPainter& p) { Pipette(p); });
    add("ClosedHand", [](QPainter& p) { Scaled(p, 0.75, -4, -4, [](QPainter& q) { Hand(q, true); }); });
    add("OpenHand", [](QPainter& p) { Scaled(p, 0.75, -4, -4, [](QPainter& q) { Hand(q, false); }); });
    add("Cross", [](QPainter& p) {
        for (const QColor& c : {QColor(0, 0, 0), QColor(255, 255, 255)})
        {
            // Two passes over the same four lines. Black at 3.4 is drawn first, then white at 1.4
            // over it, which leaves a white cross with a black outline. The lines stop at 12 and
            // 20, leaving a gap around the centre.
            const qreal w = c == Qt::black ? 3.4 : 1.4;
            Line(p, QPointF(16, 2), QPointF(16, 12), c, w);
            Line(p, QPointF(16, 20), QPointF(16, 30), c, w);
            Line(p, QPointF(2, 16), QPointF(12, 16), c, w);
            Line(p, QPointF(20, 16), QPointF(30, 16), c, w);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 40, 40));
        // A red dot of radius 1.3 marks the exact centre (16, 16) inside the gap.
        p.drawEllipse(QPointF(16, 16), 1.3, 1.3);
    });
    const FPaint brush = [](QPainter& p) { Brush(p, pal::Dark); };
    const FPaint soften = [](QPainter& p) { Drop(p, pal::Cyan); };
    const FPaint flat = [](QPainter& p) { Trowel(p); };
    add("Paint", tool(brush));
    add("PaintStamp", stamped(brush));
    add("Smooth", tool(soften));
    add("SmoothStamp", stamped(soften));
    add("DeGhost", tool([](QPainter& p) { Eraser(p); }));
    add("Clear", tool(flat));
    add("ClearStamp", stamped(flat));
}

// Appends the pictures the style sheet refers to. There are eight check boxes, checked and
// unchecked in four states each, and two combo-box arrows, 18 x 12, off and on.
void StylePictures(std::vector<SPicture>& out)
{
    // Check indicators (15 x 15 in the style sheet; painted at 2x for sharp scaling).
    struct SState
    {
        const char* szSuffix;
        SPal box;
        QColor tick;
    };
    const SPal normal{QColor(0x6e, 0x6e, 0x6e), QColor(0x4e, 0x4e, 0x4e), QColor(0x0f, 0x0f, 0x0f)};
    const SPal hover{QColor(0xaf, 0xaf, 0xbf), QColor(0x8f, 0x8f, 0x9f), QColor(0x0f, 0x0f, 0x0f)};
    const SPal pressed{QColor(0x7f, 0x7f, 0x8f), QColor(0x6f, 0x6f, 0x7f), QColor(0x0f, 0x0f, 0x0f)};
    const SPal disabled{QColor(0x5e, 0x5e, 0x5e), QColor(0x4e, 0x4e, 0x4e), QColor(0x3f, 0x3f, 0x3f)};
    // The empty suffix gives the plain state: checkbox_checked.png and checkbox_unchecked.png. The
    // others append _hover, _pressed or _disabled.
    const SState states[4] = {{"", normal, QColor(0xe1, 0xe1, 0xe1)},
                              {"_hover", hover, QColor(0xff, 0xff, 0xff)},
                              {"_pressed", pressed, QColor(0xdf, 0xdf, 0xff)},
                              {"_disabled", disabled, QColor(0x81, 0x81, 0x81)}};
    for (const bool bChecked : {true, false})
        for (const SState& s : states)
        {
            // A copy is made so the closure captures the state by value and not a reference into
            // the local states array.
            const SState state = s;
            out.push_back({QStringLiteral("checkbox_") + (bChecked ? QStringLiteral("checked") : QStringLiteral("unchecked")) +
                               QLatin1String(state.szSuffix) + QStringLiteral(".png"),
                           30, 30, [state, bChecked](QPainter& p) {
                               Shape(p, RoundRect(QRectF(2, 2, 26, 26), 5), state.box, 2);
                               if (bChecked)
                               {
                                   p.setBrush(Qt::NoBrush);
                                   p.setPen(QPen(state.tick, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                                   // The tick is drawn only for checked boxes, over the rounded
                                   // box, with round caps and joins at width 4.2.
                                   p.drawPolyline(QPolygonF({QPointF(8, 15.5), QPointF(13, 20.5), QPointF(22, 9)}));
                               }
                           }});
        }
    for (const bool bOn : {false, true})
        out.push_back({bOn ? QStringLiteral("combobox_downarrow_on.png") : QStringLiteral("combobox_downarrow.png"), 18,
                       12, [bOn](QPainter& p) {
                           p.setPen(Qt::NoPen);
                           p.setBrush(bOn ? QColor(0xf1, 0xf1, 0xf1) : QColor(0xd1, 0xd1, 0xd1));
                           // A downward triangle with its point at (9, 10), inside the 18 x 12
                           // canvas. Only the fill colour differs between off and on.
                           p.drawPath(Polygon({QPointF(2, 2), QPointF(16, 2), QPointF(9, 10)}));
                       }});
}

// Icons, then cursors, then style pictures. Write, Check and Sheet each call this and so rebuild
// every closure; Sheet lays out its cells in this order.
std::vector<SPicture> AllPictures()
{
    std::vector<SPicture> pictures;
    Icons(pictures);
    Cursors(pictures);
    StylePictures(pictures);
    return pictures;
}

QImage Paint(const SPicture& picture)
{
    // ARGB32 cleared to transparent, so anything a callback leaves unpainted stays fully
    // transparent in the PNG.
    QImage image(picture.iWidth, picture.iHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    picture.paint(p);
    // Ending the painter finishes all drawing and detaches it from the image before the copy is
    // returned.
    p.end();
    return image;
}

// Texts written by hand and embedded with the pictures.
const char* const s_szHandWritten[] = {"styles/style.css", "icons/silk/index.theme"};

// Paints and saves every picture, then writes assets.cmake with the sorted picture paths plus the
// hand-written files. It stops at the first failed save, leaving the earlier pictures on disk and
// assets.cmake unwritten.
bool Write(const QString& sDir)
{
    const std::vector<SPicture> pictures = AllPictures();
    QStringList files;
    for (const SPicture& picture : pictures)
    {
        const QString sPath = QDir(sDir).filePath(picture.sPath);
        // Creates subfolders such as icons/silk/16x16 and cursor as needed, because QImage::save
        // does not create directories.
        QDir().mkpath(QFileInfo(sPath).path());
        if (!Paint(picture).save(sPath, "PNG"))
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sPath));
            return false;
        }
        files << picture.sPath;
    }
    for (const char* sz : s_szHandWritten)
        files << QLatin1String(sz);
    // Sorting makes the list independent of the painting order.
    files.sort();
    QFile list(QDir(sDir).filePath("assets.cmake"));
    // A failure to open the list returns false without a message, unlike a failed picture save.
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The stream is declared after the file, so it is destroyed first and flushes its buffer
    // before the file closes.
    QTextStream out(&list);
    out << "# Written by resources/painter (brivanto_assetpainter write): every embedded file.\n";
    out << "set(BRIVANTO_ASSETS\n";
    for (const QString& s : files)
        out << "  " << s << "\n";
    out << ")\n";
    // The count covers painted pictures only, not the hand-written files.
    std::printf("%zu pictures written\n", pictures.size());
    return true;
}

// Repaints every picture and compares it with the stored file, printing one line for each bad
// file. It returns 0 if all files match and 1 otherwise. It does not compare assets.cmake and does
// not look for extra files.
int Check(const QString& sDir)
{
    int iBad = 0;
    for (const SPicture& picture : AllPictures())
    {
        const QImage fresh = Paint(picture);
        QImage stored(QDir(sDir).filePath(picture.sPath));
        // A missing or unreadable file loads as a null image. Both cases, and any size mismatch,
        // count as bad without a pixel comparison.
        if (stored.isNull() || stored.size() != fresh.size())
        {
            std::printf("missing or wrong size: %s\n", qPrintable(picture.sPath));
            ++iBad;
            continue;
        }
        // Converting to ARGB32 gives pixel() the same unpremultiplied values that the fresh image
        // yields, whatever format the PNG loaded as.
        stored = stored.convertToFormat(QImage::Format_ARGB32);
        int iMaxDiff = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
            {
                const QRgb a = fresh.pixel(x, y);
                const QRgb b = stored.pixel(x, y);
                // The largest difference in any channel of any pixel. For example, alpha 200
                // against 205 gives 5 and passes; against 210 it gives 10 and fails.
                iMaxDiff = std::max({iMaxDiff, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        // Rasteriser rounding may differ slightly between Qt builds.
        if (iMaxDiff > 8)
        {
            std::printf("differs from the painter (max %d): %s\n", iMaxDiff, qPrintable(picture.sPath));
            ++iBad;
        }
    }
    return iBad == 0 ? 0 : 1;
}

// Draws a labelled contact sheet, eight cells per row, of every picture or only those whose base
// name is listed in names. It returns false if the sheet cannot be saved.
bool Sheet(const QString& sFile, int iScale, const QStringList& names)
{
    std::vector<SPicture> pictures;
    for (SPicture& picture : AllPictures())
        if (names.isEmpty() || names.contains(QFileInfo(picture.sPath).completeBaseName()))
            pictures.push_back(std::move(picture));
    const int iCols = 8;
    // At scale 1 a cell is max(150, 98) = 150 wide and 64 high. At scale 3 it is 234 wide and 132
    // high.
    const int iCellW = std::max(150, 2 * 34 * iScale + 30), iCellH = 34 * iScale + 30;
    // Rounds up: 20 pictures give 3 rows. With no match there are 0 rows, and the sheet image has
    // no height.
    const int iRows = static_cast<int>((pictures.size() + iCols - 1) / iCols);
    QImage sheet(iCols * iCellW, iRows * iCellH, QImage::Format_ARGB32);
    sheet.fill(QColor(0x2e, 0x2e, 0x2e));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        const int x = static_cast<int>(i % iCols) * iCellW;
        const int y = static_cast<int>(i / iCols) * iCellH;
        const QImage image = Paint(pictures[i]);
        // Once on the dark style background, once on white, and at menu size.
        const int s = 34 * iScale;
        const QImage big = image.scaled(image.size() * iScale);
        p.fillRect(QRect(x + 2, y + 2, s, s), QColor(0x4e, 0x4e, 0x4e));
        p.drawImage(QPoint(x + 2 + iScale, y + 2 + iScale), big);
        // The second copy sits 2 pixels to the right of the first, on white, so pictures meant for
        // both light and dark backgrounds can be judged.
        p.fillRect(QRect(x + 4 + s, y + 2, s, s), Qt::white);
        p.drawImage(QPoint(x + 4 + s + iScale, y + 2 + iScale), big);
        // The third copy is smoothly shrunk to 16 x 16, keeping the aspect ratio, placed after the
        // two boxes.
        p.drawImage(QRect(x + 6 + 2 * s, y + 12, 16, 16),
                    image.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        p.setPen(QColor(0xd1, 0xd1, 0xd1));
        QString sName = QFileInfo(pictures[i].sPath).completeBaseName();
        // The label fills the 22 pixels below the boxes and wraps anywhere, so long names stay
        // inside the cell.
        p.drawText(QRect(x + 2, y + s + 4, iCellW - 4, 22), Qt::AlignLeft | Qt::TextWrapAnywhere, sName);
    }
    p.end();
    return sheet.save(sFile, "PNG");
}
} // namespace

int main(int argc, char** argv)
{
    // Picks the offscreen platform unless one is already set, so the painter runs without a
    // display. An explicit QT_QPA_PLATFORM is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication must exist before painting, including the font and text drawing in Sheet.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // sheet is tested first because it takes optional arguments. A missing scale means 1, and
    // everything after it is treated as names.
    if (args.size() >= 3 && args[1] == QLatin1String("sheet"))
        return Sheet(args[2], args.size() > 3 ? args[3].toInt() : 1, args.mid(4)) ? 0 : 1;
    // write and check need exactly the command and the directory. Usage errors exit with 2, and
    // failed work exits with 1.
    if (args.size() != 3)
    {
        std::fprintf(stderr, "usage: %s write|check <resources dir> | sheet <png> [scale [names...]]\n", argv[0]);
        return 2;
    }
    if (args[1] == QLatin1String("write"))
        return Write(args[2]) ? 0 : 1;
    if (args[1] == QLatin1String("check"))
        return Check(args[2]);
    // An unknown command with the right argument count also exits with 2, without printing the
    // usage.
    return 2;
}
