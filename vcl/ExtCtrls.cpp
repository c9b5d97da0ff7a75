#include "ExtCtrls.h"

#include <QFrame>

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new QFrame)
{
    // The platform's default panel: a raised bevel one pixel wide on the button face.
    auto* Frame = static_cast<QFrame*>(Handle());
    Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Frame->setLineWidth(1);
    SetColor(clBtnFace);
}
