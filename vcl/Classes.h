// The object model: objects, components with ownership, notify events, properties, and what a
// form description may fill in and bind on a component.
#pragma once

#include "System.h"

#include <functional>
#include <set>
#include <vector>

class TFormReader;
struct TDfmValue;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An object and one of its methods, called with the object that raised the event.
class TNotifyEvent {
public:
    TNotifyEvent() = default;

    template <class TReceiver>
    TNotifyEvent(TReceiver* Receiver, void (TReceiver::*Method)(TObject* Sender))
        : FCall([Receiver, Method](TObject* Sender) { (Receiver->*Method)(Sender); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(FCall); }
    void operator()(TObject* Sender) const { FCall(Sender); }

private:
    std::function<void(TObject*)> FCall;
};

// A named value with a getter and a setter, so that `Label1->Caption = "..."` reads as it does
// on the original platform.
template <class TOwner, class T, T (TOwner::*Getter)() const, void (TOwner::*Setter)(const T&)>
class TProperty {
public:
    explicit TProperty(TOwner* Owner) : FOwner(Owner) {}
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const T& Value)
    {
        (FOwner->*Setter)(Value);
        return *this;
    }
    TProperty& operator=(const TProperty& Other) { return *this = static_cast<T>(Other); }
    operator T() const { return (FOwner->*Getter)(); }

private:
    TOwner* FOwner;
};

// Where the handlers of the components an object owns or holds are called: a form hands them to
// the application, which reports what a handler lets escape, so that nothing of it reaches Qt.
class TEventDispatcher {
public:
    virtual void Dispatch(const TNotifyEvent& Event, TObject* Sender) = 0;

protected:
    ~TEventDispatcher() = default;
};

class TComponent;

// What the form reader may fill in or bind on the component it reads into: its fields and
// handlers, by name.
struct TPublishedField {
    String Name;
    // Stores the component in the field; false when it is not of the field's type.
    std::function<bool(TComponent*)> Assign;
};

struct TPublishedMethod {
    String Name;
    TNotifyEvent Handler;
};

struct TPublishedTable {
    String ClassName;
    std::vector<TPublishedField> Fields;
    std::vector<TPublishedMethod> Methods;
};

enum TComponentStateFlag { csLoading };
using TComponentState = std::set<TComponentStateFlag>;

// A component is destroyed by its owner, together with everything it owns.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    TComponent* FindComponent(const String& AName) const;
    void DestroyComponents();

    String Name;
    // csLoading while the form reader sets its properties, until Loaded.
    TComponentState ComponentState;

    // The form reader's entry points: what a description read into this component may fill in
    // and bind (a form names its class, fields and handlers; other components have none), a
    // property from a description (false when the class has no property of that name), the object
    // the description nests this one in, and the end of reading.
    virtual TPublishedTable Published();
    virtual bool ReadProperty(const String& PropertyName, const TDfmValue& Value, TFormReader& Reader);
    virtual void SetParentComponent(TComponent* Parent);
    virtual void Loaded() {}
    // What the component is placed in, if anything: a control's parent, a menu item's menu.
    virtual TComponent* GetParentComponent() const { return nullptr; }

    // Calls one of this component's handlers through the nearest dispatcher among its owners, or
    // else among what holds it and their owners. One that nothing such owns or holds is on no
    // window, so only code calls it: the handler is called as is and what escapes goes to that code.
    void DispatchEvent(const TNotifyEvent& Event);

private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
};
