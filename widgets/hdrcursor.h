#pragma once

#include <QCursor>

// One process-wide cursor. Qt can neither make a cursor before the application
// object exists nor free a picture cursor after it has gone, so the QCursor
// lives on the heap from its first use (a plain arrow) or from HDRCursor::Init
// (the picture) until HDRCursor::Release, which runs as the application
// object ends. It converts to const QCursor& wherever a cursor is taken.
class HDRCursorSlot
{
public:
    HDRCursorSlot() = default;
    HDRCursorSlot(const HDRCursorSlot&) = delete;
    HDRCursorSlot& operator=(const HDRCursorSlot&) = delete;

    operator const QCursor&() const { return Get(); }
    const QCursor* operator->() const { return &Get(); }
    const QCursor& Get() const;
    // Whether a cursor is currently held (false before first use and after Release).
    bool IsHeld() const { return m_pCursor != nullptr; }

private:
    friend class HDRCursor;
    void Set(const QCursor& cursor) const;
    void Drop() const;

    mutable QCursor* m_pCursor = nullptr;
};

// The program's own mouse cursors: plain arrows until Init loads the pictures
// (":/cursor/Cursor_" + name + ".png", 32 x 32 with alpha) with their hot spots.
class HDRCursor
{
public:
    HDRCursor() = delete;

    static void Init();
    // Drops every cursor; registered by Init and first use to run while the
    // application object ends.
    static void Release();

    static const HDRCursorSlot Arrow;
    static const HDRCursorSlot Pipette;
    static const HDRCursorSlot ClosedHand;
    static const HDRCursorSlot OpenHand;
    static const HDRCursorSlot Cross;
    static const HDRCursorSlot Paint;
    static const HDRCursorSlot PaintStamp;
    static const HDRCursorSlot Smooth;
    static const HDRCursorSlot SmoothStamp;
    static const HDRCursorSlot DeGhost;
    static const HDRCursorSlot Clear;
    static const HDRCursorSlot ClearStamp;
};
