#pragma once

#include <QLabel>

class QEnterEvent;

// A fixed-size, framed, clickable picture label with a selected look: the
// thumbnails of the exposure panel and the batch series and the preset tiles.
// Owners set the four option fields directly after construction.
class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    HDRExposureLabel(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

    void UpdateStyle(bool bSelected);
    void SetChecked(bool bChecked);

    bool m_bChecked = false;
    // Off: SetChecked does nothing (the batch series widget uses hover instead).
    bool m_bHighlighting = true;
    // On: a click on a checked label leaves it checked (preset tiles).
    bool m_bStayChecked = false;
    // On: a press does nothing beyond the plain label handling.
    bool m_bLocked = false;
    int m_iSelectedBorderWidth = 2;

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
};

// The narrow weight-colour swatch: reports clicks, never selects itself.
class HDRExposureLabelWeightColor : public HDRExposureLabel
{
    Q_OBJECT

public:
    HDRExposureLabelWeightColor(QWidget* pParent = nullptr, Qt::WindowFlags flags = {});

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};
