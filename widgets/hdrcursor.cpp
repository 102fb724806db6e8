/*
 * Defines the twelve cursor slots and the table that Init walks to load each slot's picture from
 * the resources with its hot spot, and that Release walks to free them again. A slot makes its
 * QCursor lazily: Get creates a plain arrow on first use, and Set either overwrites the held
 * cursor or allocates one. Every Set also makes sure Release is registered as a Qt post routine,
 * so cursors made after an earlier Release are freed once more when the application object ends.
 */
#include "hdrcursor.h"

#include <QCoreApplication>
#include <QPixmap>

const HDRCursorSlot HDRCursor::Arrow;
const HDRCursorSlot HDRCursor::Pipette;
const HDRCursorSlot HDRCursor::ClosedHand;
const HDRCursorSlot HDRCursor::OpenHand;
const HDRCursorSlot HDRCursor::Cross;
const HDRCursorSlot HDRCursor::Paint;
const HDRCursorSlot HDRCursor::PaintStamp;
const HDRCursorSlot HDRCursor::Smooth;
const HDRCursorSlot HDRCursor::SmoothStamp;
const HDRCursorSlot HDRCursor::DeGhost;
const HDRCursorSlot HDRCursor::Clear;
const HDRCursorSlot HDRCursor::ClearStamp;

namespace
{
// One table row: the slot to fill, the name that forms the resource path, and the hot spot in
// picture pixels.
struct SCursorEntry
{
    const HDRCursorSlot* pSlot;
    const char* szName;
    int iHotX;
    int iHotY;
};

// Table order is load order. (-1, -1) is Qt's centre of the picture.
const SCursorEntry s_Cursors[] = {
    {&HDRCursor::Arrow, "Arrow", 0, 0},
    {&HDRCursor::Pipette, "Pipette", 0, 31},
    {&HDRCursor::ClosedHand, "ClosedHand", 8, 8},
    {&HDRCursor::OpenHand, "OpenHand", 8, 8},
    {&HDRCursor::Cross, "Cross", -1, -1},
    {&HDRCursor::Paint, "Paint", 0, 0},
    {&HDRCursor::PaintStamp, "PaintStamp", 0, 0},
    {&HDRCursor::Smooth, "Smooth", 0, 0},
    {&HDRCursor::SmoothStamp, "SmoothStamp", 0, 0},
    {&HDRCursor::DeGhost, "DeGhost", 0, 0},
    {&HDRCursor::Clear, "Clear", 0, 0},
    {&HDRCursor::ClearStamp, "ClearStamp", 0, 0},
};

// Keeps the post routine from being added twice. Release clears it, so the next Set registers
// Release again.
bool s_bReleaseRegistered = false;

void RegisterRelease()
{
    // Post routines run at the start of the GUI application's destructor,
    // while pixmaps may still be freed.
    if (!s_bReleaseRegistered)
    {
        qAddPostRoutine(&HDRCursor::Release);
        s_bReleaseRegistered = true;
    }
}
} // namespace

// Get is const yet fills the mutable pointer, so a slot used before Init or after Release yields
// an arrow rather than null.
const QCursor& HDRCursorSlot::Get() const
{
    if (!m_pCursor)
        Set(QCursor(Qt::ArrowCursor));
    return *m_pCursor;
}

void HDRCursorSlot::Set(const QCursor& cursor) const
{
    if (m_pCursor)
        *m_pCursor = cursor;
    else
        m_pCursor = new QCursor(cursor);
    RegisterRelease();
}

void HDRCursorSlot::Drop() const
{
    // Deleting a null pointer does nothing, so dropping a slot that was never filled is allowed.
    delete m_pCursor;
    m_pCursor = nullptr;
}

void HDRCursor::Init()
{
    for (const SCursorEntry& entry : s_Cursors)
    {
        // For the Pipette row the path is ":/cursor/Cursor_Pipette.png", with the hot spot at (0,
        // 31).
        const QPixmap pixmap(QStringLiteral(":/cursor/Cursor_") + QLatin1String(entry.szName) +
                             QStringLiteral(".png"));
        entry.pSlot->Set(QCursor(pixmap, entry.iHotX, entry.iHotY));
    }
}

void HDRCursor::Release()
{
    for (const SCursorEntry& entry : s_Cursors)
        entry.pSlot->Drop();
    s_bReleaseRegistered = false;
}
