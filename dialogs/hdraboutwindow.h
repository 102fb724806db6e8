#pragma once

#include "widgets/hdrdialogs.h"

class QPushButton;

// The about window: name, edition and build, rights and links, credits and licences. Every
// text comes from the translation files except the build's version. It shows no information
// area and leaves the information dock alone.
class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRAboutWindow(QWidget* pParent = nullptr);

    // The first line of the version box: name, edition and the build's version.
    static QString VersionText();

    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* pEvent) override;
};
