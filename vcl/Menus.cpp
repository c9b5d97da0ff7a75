// The main menu over a Qt menu bar, its items over Qt actions.
#include "Menus.h"

#include "Controls.h"
#include "FormReader.h"
#include "QtBridge.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// The classes of this unit that form descriptions may name.
const TRegisteredClass<TMainMenu> MainMenuClass("TMainMenu");
const TRegisteredClass<TMenuItem> MenuItemClass("TMenuItem");

} // namespace

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), FHandle(new QMenuBar)
{
    TrackLifetime(FHandle);
}

TMainMenu::~TMainMenu()
{
    while (!FItems.empty())
        Remove(FItems.back());
    delete FHandle;
}

void TMainMenu::SetParentComponent(TComponent* AParent)
{
    // Nothing to place: a form shows the menu it names in its Menu property. A form is the one
    // windowed control that no other control holds.
    const auto* Window = dynamic_cast<TWinControl*>(AParent);
    if (!Window || Window->Parent())
        throw Exception("a main menu can only be placed on a form");
}

void TMainMenu::Add(TMenuItem* Item)
{
    if (Item->FMenu)
        Item->FMenu->Remove(Item);
    FItems.push_back(Item);
    Item->FMenu = this;
    FHandle->addAction(Item->Handle());
}

void TMainMenu::Remove(TMenuItem* Item)
{
    std::erase(FItems, Item);
    Item->FMenu = nullptr;
    if (FHandle && Item->Handle())
        FHandle->removeAction(Item->Handle());
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FHandle(new QAction)
{
    TrackLifetime(FHandle);
    QObject::connect(FHandle, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem()
{
    if (FMenu)
        FMenu->Remove(this);
    delete FHandle;
}

void TMenuItem::SetCaption(const String& Value)
{
    FCaption = Value;
    FHandle->setText(ToQString(Value));
}

void TMenuItem::Click()
{
    // Chosen from the keyboard, the menu bar keeps the focus until its navigation ends. A modal
    // window opened by the handler would end it elsewhere, and the keys would stay with the bar
    // afterwards; ended here, as Escape ends it, the focus goes back to the control that had it.
    if (FMenu && FMenu->Handle() && FMenu->Handle()->hasFocus()) {
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(FMenu->Handle(), &Escape);
    }
    if (OnClick)
        DispatchEvent(OnClick);
}

bool TMenuItem::ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader)
{
    if (PropertyName == "Caption")
        SetCaption(Reader.Text(Value));
    else if (PropertyName == "OnClick")
        OnClick = Reader.Method(Value);
    else
        return TComponent::ReadProperty(PropertyName, Value, Reader);
    return true;
}

TComponent* TMenuItem::GetParentComponent() const
{
    return FMenu;
}

void TMenuItem::SetParentComponent(TComponent* AParent)
{
    auto* Menu = dynamic_cast<TMainMenu*>(AParent);
    if (!Menu)
        throw Exception("a menu item can only be placed in a main menu");
    Menu->Add(this);
}
