#pragma once

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QScrollArea>
#include <QVarLengthArray>
#include <QWidget>

#include "panels/hdrpreviewhost.h"

class HDRSlider;
class QAction;
class QPushButton;
class QToolBar;

typedef float f32;

// The scroll area of the preview: panning by dragging, zoom by wheel, no scroll bars.
class _QScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit _QScrollArea(QWidget* pParent = nullptr);

    QPoint m_PressPos;
    int m_iScrollStartH = 0;
    int m_iScrollStartV = 0;
    bool m_bPaintMode = false;
    // Between a press and the next release outside paint mode; the label draws its
    // navigator meanwhile.
    bool m_bPanning = false;

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void drawQuit();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

// The image label: paints the pixmap stretched to its size, reports the pixel under the
// mouse, feeds the magnifier while an override cursor (the pipette) is active, draws the
// navigator while panning and, in paint mode, shows the brush and collects strokes.
class _QPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QPreviewLabel(_QScrollArea* pScrollArea);
    ~_QPreviewLabel() override;

    void EnablePaintMode(bool bOn, float fBrushFactor, unsigned int r, unsigned int g, unsigned int b);
    // Where a top-level window cannot be placed at global coordinates (Wayland) the
    // magnifier is a child of the preview drawn over the picture instead.
    void SetMagnifierOverlay(bool bOverlay);
    bool IsMagnifierOverlay() const { return m_bMagnifierOverlay; }
    QLabel* Magnifier() const { return m_pMagnifier; }
    bool IsPaintMode() const { return m_bPaintMode; }
    const QVarLengthArray<QPoint, 256>& Stroke() const { return m_Stroke; }
    // Centres of the brush stamps drawn by the last repaint.
    const QVector<QPoint>& LastStamps() const { return m_LastStamps; }

    _QScrollArea* m_pScrollArea = nullptr;

signals:
    void drawEnded(QVarLengthArray<QPoint> PointList, f32 fBrushSize);
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void UpdateMagnifier(QPoint pixel, QPoint globalPos);
    void PlaceMagnifier(QPoint globalPos);
    void DrawNavigator(class QPainter& painter, const QPixmap& pixmap);
    void DrawBrush(class QPainter& painter, const QPixmap& pixmap);

    QLabel* m_pMagnifier = nullptr;
    bool m_bMagnifierOverlay = false;
    bool m_bPaintMode = false;
    float m_fBrushFactor = 1.0f;
    unsigned int m_uiBrushColor[3] = {0, 0, 0};
    QImage m_BrushImage;
    QVarLengthArray<QPoint, 256> m_Stroke;
    QVector<QPoint> m_LastStamps;
};

// The central preview: the picture in a pannable, zoomable scroll area, the status row
// under it and the controls of the view and weight-paint tool bars.
class HDRImagePreview : public QWidget
{
    Q_OBJECT

public:
    // mainWindow becomes the parent. The series' sizes and transforms come from the installed
    // IHDRPreviewHost, the project-modified mark goes to the installed ISeriesWindow.
    // A null tool bar puts that bar's controls into a row above the picture.
    HDRImagePreview(QWidget* pMainWindow, QToolBar* pViewBar, QToolBar* pPaintBar);
    ~HDRImagePreview() override;

    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    void SetRefreshButtonEnabled(bool bEnabled);
    bool GetRefreshButtonEnabled() const;
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool bVisible);
    void EnableShowLimits();
    void DisableShowLimits();
    void SetIsHistogram(bool bHistogram);
    float GetWeightSliderValue() const;
    float GetBrushSliderValue() const { return 0.0f; }
    void EnablePaintMode(bool bOn, QCursor cursor, float fBrushFactor, unsigned int r, unsigned int g,
                         unsigned int b);
    void SetDisplayText(QString sText);
    QString GetDisplayText() const { return m_sDisplayText; }
    // Called when the workflow phase changes; the heat map has no display yet.
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}

    int GetZoom() const;
    bool IsFitChecked() const;
    QSize PixmapSize() const { return QSize(m_iPixmapWidth, m_iPixmapHeight); }
    bool IsHistogram() const { return m_bIsHistogram; }

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    unsigned char m_ucFrameColor[3] = {46, 46, 46};
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    QPushButton* m_pGeometryButton = nullptr;
    QWidget* m_pPlaceholder = nullptr;
    QAction* m_pPlaceholderAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    QPushButton* m_pAlignScrollButton = nullptr;
    QPushButton* m_pAlignDetailButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    QPushButton* m_pWeightZeroButton = nullptr;
    QPushButton* m_pWeightFullButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pImageLabel = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QLabel* m_pInfoLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pCoordinatesLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pSwatchLabel = nullptr;

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushSliderUpdated();
    // Forwarded to the main window, which connects them to its slots of the same role:
    // previewModeToggled, realTimeModeToggled, refreshClicked, weightDrawQuit and
    // weightDrawEnded. The two mode signals reach it before the preview's own slots run.
    void previewModeSwitched(bool bEnabled);
    void realTimeModeSwitched(bool bEnabled);
    void refreshClicked();
    void drawQuit();
    void drawEnded(QVarLengthArray<QPoint> PointList, f32 fBrushSize);

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos = true);
    void updateFrameColor(bool bAmbient);
    void updateShowLimits();
    void updateShowHeatmap() {}
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll();
    void updateAlignDetail();
    void updateAlignMikro() {}
    void weightZeroClicked();
    void weightFullClicked();
    void weightSliderValueUpdated();
    void brushSliderValueUpdated() {}
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);

private:
    QPushButton* MakeButton(const char* szIcon, const char* szToolTip, bool bCheckable);
    void SetZoomAndResize(int iZoom);
    void Transform(EPreviewGeometry geometry);

    int m_iPixmapWidth = -1;
    int m_iPixmapHeight = -1;
    bool m_bIsHistogram = false;
    bool m_bAmbient = false;
    int m_iWheelRest = 0;
    QString m_sDisplayText;
    QAction* m_GeometryActions[6] = {};
    QWidget* m_pGeometryGroups[2] = {};
};

extern HDRImagePreview* g_pHDRImagePreview;
extern _QPreviewLabel* g_pPreviewImage;
