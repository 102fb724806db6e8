// The engine's posts with Qt strings; they reach the window through calc/KQ_progress.h.
#pragma once

#include <QString>

#include "calc/KQ_progress.h"

namespace SeriesProgress {

// The UTF-8 temporary lives to the end of the full expression, so the pointer is valid only for
// this call.
inline void Message(EProgressCategory category, const QString& text, EMessageType type)
{
    KQProgress::Message(category, text.toUtf8().constData(), type);
}
inline void Message(EProgressCategory category, const QString& text, EMessageType type, float progress)
{
    KQProgress::Message(category, text.toUtf8().constData(), type, progress);
}
// These pass straight through; they carry no text to convert.
inline void Progress(EProgressCategory category, float progress) { KQProgress::Progress(category, progress); }
inline void OpenCategory(EProgressCategory category, bool lock) { KQProgress::OpenCategory(category, lock); }
inline void SetTitle(const QString& title) { KQProgress::SetTitle(title.toUtf8().constData()); }

}  // namespace SeriesProgress
