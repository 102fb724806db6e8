#include "widgets/modalanswer.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

ModalAnswer::SAnswerer& Answerer()
{
    static ModalAnswer::SAnswerer s_Answerer;
    return s_Answerer;
}

}  // namespace

void ModalAnswer::Install(SAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

bool ModalAnswer::Installed()
{
    return Answerer().box || Answerer().hold;
}

int ModalAnswer::Exec(QMessageBox& box)
{
    if (!Answerer().box) return box.exec();
    QAbstractButton* pButton = Answerer().box(box);
    if (!pButton) pButton = box.escapeButton();
    // A click on a button of the box ends it as a click on the shown box would.
    if (pButton && box.buttons().contains(pButton)) pButton->click();
    return box.result();
}

bool ModalAnswer::AnswerHold(const QString& strLog)
{
    if (!Answerer().hold) return false;
    Answerer().hold(strLog);
    return true;
}
