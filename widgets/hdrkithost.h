#pragma once

class QWidget;

// What the widget kit needs of the main window, which is built above it: the
// window to centre dialogs on and the checked state of its show-information
// action. The main window installs itself as the host (calc/hosts.h:
// Host<IHDRKitHost>()) before it creates any dock or sub-window; without a host
// the dialogs keep their own information state and centre on their parent.
class IHDRKitHost
{
public:
    virtual QWidget* KitHostWindow() = 0;
    virtual bool IsShowInfoActChecked() const = 0;
    // Sets the action without triggering it, then shows the information dock
    // when the action is enabled and checked and hides it otherwise.
    virtual void SetShowInfoActChecked(bool bChecked) = 0;

protected:
    ~IHDRKitHost() = default;
};
