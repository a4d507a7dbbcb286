#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Schema.h"
#include "framework/debugging/DebugMessenger.h"
#include "framework/util/RandomUtils.h"

// Attaches one object to a free slot of another. A game derives its own classes, for its enumerations of the kinds of
// slot and of their places.
namespace Fenwold::Attachments {

template <class SlotKind, class Place>
class BaseAttachmentRoot;

/// A place on the target where something can be attached.
template <class SlotKind, class Place>
class BaseAttachmentSlot : public engine::Component {
public:
    static void Describe(engine::Schema<BaseAttachmentSlot>& p_schema) {
        p_schema.Field("slot_type", &BaseAttachmentSlot::SlotType);
        p_schema.Field("location", &BaseAttachmentSlot::Location);
    }

    /// Only a direct child counts, so an attachment under its pivot leaves the slot free.
    virtual bool IsOccupied() const {
        return std::ranges::any_of(GetObject().Children(), [](const engine::Handle<engine::Object>& p_child) {
            return static_cast<bool>(p_child->Get<BaseAttachmentRoot<SlotKind, Place>>());
        });
    }

    SlotKind SlotType{};
    Place Location{};
};

/// The spot on the attachment that lands on a slot of its type.
template <class SlotKind>
class BaseAttachmentPoint : public engine::Component {
public:
    static void Describe(engine::Schema<BaseAttachmentPoint>& p_schema) {
        p_schema.Field("slot_type", &BaseAttachmentPoint::SlotType);
        p_schema.Field("attachment_meshes", &BaseAttachmentPoint::AttachmentMeshes);
    }

    SlotKind SlotType{};
    /// Switched on by attaching at this point.
    std::vector<engine::Handle<engine::Object>> AttachmentMeshes;
};

/// A part of the attachment that is shown only in some types of slot.
template <class SlotKind>
class BaseAttachmentEnableInSlots : public engine::Component {
public:
    static void Describe(engine::Schema<BaseAttachmentEnableInSlots>& p_schema) {
        p_schema.Field("enable_in_slot_types", &BaseAttachmentEnableInSlots::EnableInSlotTypes);
    }

    std::vector<SlotKind> EnableInSlotTypes;
};

/// On the top object of an attachment.
template <class SlotKind, class Place>
class BaseAttachmentRoot : public engine::Component {
public:
    using Slot = BaseAttachmentSlot<SlotKind, Place>;
    using Point = BaseAttachmentPoint<SlotKind>;

    static void Describe(engine::Schema<BaseAttachmentRoot>& p_schema) {
        p_schema.Field("target_location", &BaseAttachmentRoot::TargetLocation);
        p_schema.Field("target_root", &BaseAttachmentRoot::TargetRoot);
        p_schema.Field("attach_on_start", &BaseAttachmentRoot::AttachOnStart);
        p_schema.Field("do_attach_now", &BaseAttachmentRoot::DoAttachNow);
        p_schema.Field("do_unattach_now", &BaseAttachmentRoot::DoUnattachNow);
    }

    bool Attach() { return Attach(TargetRoot, false); }

    /// At a random free slot of `TargetLocation`. The lack of one is an error unless failure is allowed.
    bool Attach(engine::Handle<engine::Object> p_root, bool p_allowFailure) {
        TargetRoot = p_root;
        const engine::Handle<Slot> slot = PickSlot(p_allowFailure);
        if (!slot) {
            return false;
        }
        const auto points = GetObject().template GetAllInChildren<Point>(engine::Search::IncludeInactive);
        const auto point = std::find_if(points.rbegin(), points.rend(),
                                        [&](const auto& p_point) { return p_point->SlotType == slot->SlotType; });
        if (point == points.rend()) {
            Debugging::DebugMessenger::LogErrorFormat(
                this, "Attachment point not found in attachment for slot type: {0}", engine::EnumName(slot->SlotType));
            return false;
        }
        AttachAt(*slot, **point);
        return true;
    }

    void AttachAt(Slot& p_slot, Point& p_point) {
        Detach();
        engine::Object& root = GetObject();
        m_pivot = engine::Object::Create("pivot", p_slot.GetObject());
        root.SetParent(m_pivot, false);
        root.SetLocalRotation(engine::Quat());
        root.SetLocalScale(engine::Vec3(1.0f));
        root.SetPosition(p_slot.GetObject().Position() + root.Position() - p_point.GetObject().Position());

        CurrentSlot = p_slot;
        CurrentAttachmentPoint = p_point;
        CurrentAttachmentPivot = p_point.GetObject();
        for (const engine::Handle<engine::Object>& mesh : p_point.AttachmentMeshes) {
            mesh->SetActive(true);
        }
        for (const auto& part : root.GetAllInChildren<BaseAttachmentEnableInSlots<SlotKind>>()) {
            part->GetObject().SetActive(std::ranges::count(part->EnableInSlotTypes, p_slot.SlotType) > 0);
        }
        OnAttachmentAttached();
    }

    /// Destroys only the pivot that attaching made: a root that was never attached stays where it is.
    void Detach() {
        if (const engine::Handle<engine::Object> pivot = std::exchange(m_pivot, {})) {
            if (GetObject().IsInside(*pivot)) {
                GetObject().SetParent({}, false);
            }
            engine::Destroy(*pivot);
        }
    }

    engine::Handle<Slot> CurrentSlot;
    engine::Handle<Point> CurrentAttachmentPoint;
    engine::Handle<engine::Object> CurrentAttachmentPivot;
    Place TargetLocation{};
    engine::Handle<engine::Object> TargetRoot;
    bool AttachOnStart = false;
    /// Requests that are served one a step, attaching first.
    bool DoAttachNow = false;
    bool DoUnattachNow = false;

protected:
    virtual void OnAttachmentAttached() {}

    void OnStart() override {
        if (AttachOnStart) {
            Start(RequestAttachNextFrame());
        }
    }

private:
    void Update() override {
        if (std::exchange(DoAttachNow, false)) {
            Attach();
        } else if (std::exchange(DoUnattachNow, false)) {
            Detach();
        }
    }

    engine::Routine RequestAttachNextFrame() {
        co_await engine::NextFrame();
        DoAttachNow = true;
    }

    engine::Handle<Slot> PickSlot(bool p_allowFailure) const {
        std::vector<engine::Handle<Slot>> slots;
        if (TargetRoot) {
            slots = TargetRoot->template GetAllInChildren<Slot>(engine::Search::IncludeInactive);
        }
        std::erase_if(slots, [&](const auto& p_slot) { return p_slot->Location != TargetLocation; });
        const char* complaint = slots.empty() ? "[AttachmentRoot] Slot {0} not found in target: {1}"
                                              : "No active slots of type {0} available in target: {1}";
        std::erase_if(slots, [](const auto& p_slot) { return p_slot->IsOccupied(); });
        if (slots.empty() && !p_allowFailure) {
            Debugging::DebugMessenger::LogErrorFormat(this, complaint, engine::EnumName(TargetLocation),
                                                      TargetRoot ? TargetRoot->Name() : std::string());
        }
        return Util::RandomUtils::GetRandomItem(slots);
    }

    engine::Handle<engine::Object> m_pivot;
};

}  // namespace Fenwold::Attachments
