// A form's menu bar and its commands.
#pragma once

#include "Classes.h"

#include <vector>

// A menu and its items point at each other without owning each other: whichever is destroyed first
// unlinks the pair, so no stale pointer stays behind.
class QAction;
class QMenuBar;
class TMenuItem;

// The menu bar of a form; its items are commands chosen straight from the bar.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    const std::vector<TMenuItem*>& Items() const { return FItems; }
    // Detaches the item from its current menu first, so adding it again moves it to the end.
    void Add(TMenuItem* Item);
    void Remove(TMenuItem* Item);

    QMenuBar* Handle() const { return FHandle; }

    void SetParentComponent(TComponent* AParent) override;

private:
    // Null once Qt has destroyed the bar, so Remove checks it first.
    QMenuBar* FHandle;
    std::vector<TMenuItem*> FItems;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    TProperty<TMenuItem, String, &TMenuItem::GetCaption, &TMenuItem::SetCaption> Caption{this};

    TNotifyEvent OnClick;
    // Also run by the action's triggered signal; does not dispatch an empty OnClick.
    void Click();

    QAction* Handle() const { return FHandle; }

    bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader) override;
    void SetParentComponent(TComponent* AParent) override;
    TComponent* GetParentComponent() const override;

private:
    friend class TMainMenu;
    QAction* FHandle;
    TMainMenu* FMenu = nullptr;
    String FCaption;
};
