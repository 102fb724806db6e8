/*
 * Declares _QLabel, a label that emits clicked on each mouse press, and the histogram dock. The
 * dock keeps its check boxes and label public so that callers can read the channel switches.
 */
#pragma once

#include <QLabel>

#include "widgets/hdrdockwidget.h"

class QCheckBox;

// A label that reports presses.
class _QLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

// The histogram of the shown picture (rendered by the main window) and its channel
// switches.
class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRHistogramDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

    void SetPixmap(const QPixmap& pixmap);
    void GetInfoText(QString& sText) override;

    // Luminance and the three colour channels start checked and cumulative starts unchecked;
    // toggling any of them emits updateHistogram.
    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void closeClicked();
    void showHistogram();
    void updateHistogram();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
};
