// Ownership of components, and the way up it to where their handlers are called.
#include "Classes.h"

#include "SysUtils.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

// Searches direct components, not theirs in turn, by exact name; gives nullptr when none matches.
TComponent* TComponent::FindComponent(const String& AName) const
{
    const auto Found = std::find_if(FComponents.begin(), FComponents.end(),
                                    [&](const TComponent* C) { return C->Name == AName; });
    return Found == FComponents.end() ? nullptr : *Found;
}

// The loop ends because each destructor erases its own entry from FComponents.
void TComponent::DestroyComponents()
{
    // Last created first, so that nothing outlives what it was placed in.
    while (!FComponents.empty())
        delete FComponents.back();
}

TPublishedTable TComponent::Published()
{
    return {};
}

bool TComponent::ReadProperty(const String&, const TDfmValue&, TFormReader&)
{
    return false;
}

void TComponent::SetParentComponent(TComponent*)
{
    throw Exception("a component of this kind cannot be placed inside another one");
}

void TComponent::DispatchEvent(const TNotifyEvent& Event)
{
    // A control that the application or nobody owns still reaches the form that shows it.
    for (TComponent* Placed = this; Placed; Placed = Placed->GetParentComponent())
        for (TComponent* Owner = Placed; Owner; Owner = Owner->FOwner)
            if (auto* Dispatcher = dynamic_cast<TEventDispatcher*>(Owner)) {
                Dispatcher->Dispatch(Event, this);
                return;
            }
    Event(this);
}
