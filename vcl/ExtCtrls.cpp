// The panel, and where the focus goes when it is put away.
#include "ExtCtrls.h"

#include "FormReader.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// The class of this unit that form descriptions may name.
const TRegisteredClass<TPanel> PanelClass("TPanel");

} // namespace

struct TPanel::TReturnFocus {
    QPointer<QWidget> Widget;
};

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new QFrame), FReturnFocus(std::make_unique<TReturnFocus>())
{
    // The platform's default panel: a raised bevel one pixel wide on the button face.
    auto* Frame = static_cast<QFrame*>(Handle());
    Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Frame->setLineWidth(1);
    SetColor(clBtnFace);
}

TPanel::~TPanel() = default;

void TPanel::VisibleChanged()
{
    TWinControl::VisibleChanged();
    // Once the handler is done: it shows the controls on the panel one by one after the panel.
    QTimer::singleShot(0, Handle(), [this] { MoveFocus(); });
}

namespace {

// The controls that lie on Panel: within its rectangle and above it, shown and taking the
// focus, in reading order.
std::vector<QWidget*> ControlsOn(QWidget* Panel)
{
    QWidget* Window = Panel->window();
    const QRect Area(Panel->mapTo(Window, QPoint(0, 0)), Panel->size());
    const QObjectList& Siblings = Panel->parentWidget()->children();
    const auto Stacking = [&](const QWidget* W) {
        const QObject* Own = W;
        while (Own->parent() != Panel->parentWidget())
            Own = Own->parent();
        return Siblings.indexOf(Own);
    };
    std::vector<QWidget*> Result;
    for (QWidget* W : Window->findChildren<QWidget*>()) {
        if (W == Panel || !W->isVisible() || !W->isEnabled() || !(W->focusPolicy() & Qt::TabFocus) ||
            !Panel->parentWidget()->isAncestorOf(W))
            continue;
        const QRect Where(W->mapTo(Window, QPoint(0, 0)), W->size());
        if (Area.contains(Where) && (Panel->isAncestorOf(W) || Stacking(W) > Siblings.indexOf(Panel)))
            Result.push_back(W);
    }
    std::stable_sort(Result.begin(), Result.end(), [Window](QWidget* A, QWidget* B) {
        const QPoint PA = A->mapTo(Window, QPoint(0, 0)), PB = B->mapTo(Window, QPoint(0, 0));
        return std::pair(PA.y(), PA.x()) < std::pair(PB.y(), PB.x());
    });
    return Result;
}

} // namespace

void TPanel::MoveFocus()
{
    QWidget* Panel = Handle();
    if (!Panel->parentWidget())
        return;
    QWidget* Focus = QApplication::focusWidget();
    if (Panel->isVisible()) {
        const std::vector<QWidget*> On = ControlsOn(Panel);
        if (On.empty() || !Focus || Focus->window() != Panel->window() ||
            std::find(On.begin(), On.end(), Focus) != On.end())
            return;
        FReturnFocus->Widget = Focus;
        On.front()->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* Back = FReturnFocus->Widget) {
        FReturnFocus->Widget = nullptr;
        if (Back->isVisible() && Back->isEnabled())
            Back->setFocus(Qt::OtherFocusReason);
    }
}
