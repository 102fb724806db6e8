// The window parts every workflow test starts from: the session and the preview the workflow
// draws into, with the tool bars the preview fills.
#pragma once

#include <QToolBar>
#include <QWidget>

#include "panels/hdrimagepreview.h"
#include "session/projectsession.h"

struct SPreviewParts {
    CProjectSession session;
    QWidget parent;
    QToolBar viewBar{&parent};
    QToolBar paintBar{&parent};
    HDRImagePreview preview{&parent, &viewBar, &paintBar};
};
