/*
 * Shows a reward as icons flying to a counter and credits the amount as they land. On an active
 * controller a start call opens a FlyIn record with the shares, and SpawnItems launches the icons
 * at intervals. Land credits one share; it is called by the finished tween, by a timer when the
 * icon has no copy, or by Update when the copy was destroyed. Update also drops finished records,
 * while SettleAll deposits what is owed when the controller is disabled or the application quits.
 * The landed, settled and credited fields keep these paths from paying a share twice.
 */
#include "game/rewards/VFXRewardController.h"

#include "engine/core/Statics.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ObjectPool.h"

namespace hexfall {
namespace {

Ref<VFXRewardController>& InstanceSlot() {
    static Ref<VFXRewardController> instance;
    static const bool registered = (RegisterStaticReset([] { instance = nullptr; }), true);
    (void)registered;
    return instance;
}

// A UI object moves by its box on the screen, any other object by its transform.
Vector3 PositionOf(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return rt->position();
    return go.transform().position();
}

void MoveTo(GameObject& go, Vector3 p) {
    if (auto* rt = go.GetComponent<RectTransform>()) {
        rt->setPosition(p);
        return;
    }
    go.transform().setPosition(p);
}

// Holds a reference and tests it on each call, because the object can be destroyed while a tween
// still runs.
std::function<Vector3()> Getter(Ref<GameObject> go) {
    return [go] { return go ? PositionOf(*go) : Vector3{}; };
}
std::function<void(Vector3)> Setter(Ref<GameObject> go) {
    return [go](Vector3 p) {
        if (go) MoveTo(*go, p);
    };
}
std::function<void(float)> AxisSetter(Ref<GameObject> go, bool x) {
    return [go, x](float v) {
        if (!go) return;
        // Reads the position afresh and replaces one coordinate, so separate x and y tweens can
        // run on the same object.
        Vector3 p = PositionOf(*go);
        (x ? p.x : p.y) = v;
        MoveTo(*go, p);
    };
}

Routine WaitForFlyIn(RoutineHandle handle) {
    if (handle) co_await WaitForRoutine{handle};
}

// Takes the popup by value and touches no controller, so the routine can run on another object and
// outlive the controller.
Routine HidePopUpAfter(Ref<GameObject> popUp, float time) {
    co_await WaitForSeconds{time};
    if (popUp) popUp->SetActive(false);
}

}  // namespace

// The books of one fly-in: what each icon credits and what has been credited so far.
struct VFXRewardController::FlyIn {
    struct Icon {
        Ref<GameObject> copy;
        bool hadCopy = false;  // the pool gave one (else the credit comes at the landing time)
        int credit = 0;
        bool started = false;
        bool landed = false;
    };
    RewardItem item = RewardItem::Coin;
    int amount = 0;
    int credited = 0;
    std::vector<Icon> icons;
    bool allStarted = false;
    bool settled = false;  // cut short: the rest was deposited at once

    FlyIn(RewardItem what, int total, int quantity) : item(what), amount(total) {
        // Without icons nothing can land; DropFinished then pays the whole amount once allStarted
        // is set.
        if (quantity <= 0) return;
        // Whole shares, and the remainder with the last icon, so the icons add up to the amount.
        const int share = total / quantity;
        icons.resize(static_cast<size_t>(quantity));
        for (Icon& icon : icons) icon.credit = share;
        // For a total of 10 over 3 icons the share is 3, and the last icon gets 3 + (10 - 9) = 4.
        // For 2 over 5 the share is 0 and the last icon carries both.
        icons.back().credit += total - share * quantity;
    }
    bool Done() const {
        if (settled) return true;
        // A record without icons would otherwise count as finished before its routine has run.
        if (!allStarted) return false;
        for (const Icon& icon : icons)
            if (!icon.landed) return false;
        return true;
    }
};

VFXRewardController* VFXRewardController::Instance() {
    return InstanceSlot().get();
}

void VFXRewardController::Awake() {
    Ref<VFXRewardController>& slot = InstanceSlot();
    if (slot && slot.get() != this) {
        Destroy(gameObject());
        return;
    }
    slot = this;
}

void VFXRewardController::OnEnable() {
    UpdateText();
}

void VFXRewardController::Start() {
    UpdateText();
}

void VFXRewardController::StartVFXSpawnItem(const std::string& Item, int quantity, int amount, int split) {
    (void)CreateVFXSpawnItem(Item, quantity, amount, split);
}

void VFXRewardController::StartVFXSpawnItem(const std::string& Item, int amount) {
    StartVFXSpawnItem(Item, 1, amount, 1);
}

Routine VFXRewardController::CreateVFXSpawnItem(const std::string& Item, int quantity, int amount,
                                                int split) {
    if (PopUp) PopUp->SetActive(true);
    UpdateText();
    const std::optional<RewardItem> item = RewardItemFromName(Item);
    if (!item) {
        Debug::LogWarning("Reward fly-in: no landing target for item '" + Item + "', nothing credited");
        // An empty handle gives the caller a routine that ends at once, so waiting on it is still
        // valid.
        return WaitForFlyIn({});
    }
    if (split != quantity)
        Debug::LogWarning("Reward fly-in of " + Item + ": split " + std::to_string(split) +
                          " differs from its " + std::to_string(quantity) +
                          " icons; the amount is shared among the icons");
    auto flyIn = std::make_shared<FlyIn>(*item, amount, quantity);
    if (!isActiveAndEnabled() || gameObject().destroyPending()) {
        // A hidden controller cannot run the flight; the grant must not be lost for it.
        Debug::LogWarning("Reward fly-in of " + Item + " on an inactive controller: credited " +
                          std::to_string(amount) + " at once");
        CreditRewardItem(*item, amount);
        return WaitForFlyIn({});
    }
    // Recorded before the coroutine starts, so a controller disabled during the first wait still
    // settles the full amount.
    flyIns_.push_back(flyIn);
    return WaitForFlyIn(StartCoroutine(SpawnItems(flyIn)));
}

Routine VFXRewardController::SpawnItems(std::shared_ptr<FlyIn> flyIn) {
    co_await WaitForSeconds{kIconInterval};
    // SettleAll may have paid everything during the wait; going on would bring up icons for a
    // finished reward.
    if (flyIn->settled) co_return;
    const char* name = RewardItemName(flyIn->item);
    ObjectPool* pool = ObjectPool::Instance();
    const Vector3 middle = MiddlePos ? MiddlePos->position() : Vector3{};
    bool missing = false;
    for (FlyIn::Icon& icon : flyIn->icons) {
        GameObject* copy = pool ? pool->GetObject(name) : nullptr;
        icon.copy = copy;
        icon.hadCopy = copy != nullptr;
        if (copy) MoveTo(*copy, middle);
        missing = missing || !copy;
    }
    if (missing)
        Debug::LogWarning(std::string("Reward fly-in: the pool has no free copy of ") + name +
                          "; each missing icon credits its share at its landing time");
    for (size_t i = 0; i < flyIn->icons.size(); ++i) {
        if (flyIn->settled) co_return;
        LaunchIcon(flyIn, i);
        // No wait follows the last icon. Three icons leave about 0.2, 0.4 and 0.6 seconds after
        // the start, and allStarted is set right after the third.
        if (i + 1 < flyIn->icons.size()) co_await WaitForSeconds{kIconInterval};
    }
    flyIn->allStarted = true;
}

void VFXRewardController::LaunchIcon(const std::shared_ptr<FlyIn>& flyIn, size_t index) {
    FlyIn::Icon& icon = flyIn->icons[index];
    icon.started = true;
    Ref<VFXRewardController> self(this);
    // The callback shares ownership of the record, which therefore stays valid after leaving
    // flyIns_, and it does nothing if the controller is gone.
    auto land = [self, flyIn, index] {
        if (self) self->Land(*flyIn, index);
    };
    if (!icon.copy) {
        Invoke(land, kFlightSeconds);
        return;
    }
    GameObject& copy = *icon.copy;
    copy.SetActive(true);
    const Ref<Transform>& target = itemPos[static_cast<size_t>(flyIn->item)];
    const Vector3 start = PositionOf(copy);
    // Without a landing target the icon ends where it began, so the tween can still complete and
    // credit the share.
    const Vector3 end = target ? PositionOf(target->gameObject()) : start;
    const Ref<GameObject> go(copy);
    // A sideways swing while it falls toward the counter's height, then the long ease onto the counter.
    TweenValue<float>([go] { return go ? PositionOf(*go).x : 0.f; }, AxisSetter(go, true), start.x - 2, 0.5f)
        .SetEase(Ease::InQuad)
        .SetTarget(copy);
    TweenValue<float>([go] { return go ? PositionOf(*go).y : 0.f; }, AxisSetter(go, false), end.y, 0.7f)
        .SetEase(Ease::InQuad)
        .SetTarget(copy);
    TweenValue<float>([go] { return go ? PositionOf(*go).x : 0.f; }, AxisSetter(go, true), start.x - 1.5f,
                      0.5f)
        .SetEase(Ease::OutQuad)
        .SetTarget(copy)
        .OnComplete([go, end, land] {
            // If the copy is gone, the last leg is skipped and Update makes the credit. Otherwise
            // it takes 2.0 - 0.5 = 1.5 seconds, which with the 0.5 second swing gives
            // kFlightSeconds.
            if (!go) return;
            TweenValue<Vector3>(Getter(go), Setter(go), end, kFlightSeconds - 0.5f)
                .SetEase(Ease::OutQuart)
                .SetTarget(*go)
                .OnComplete(land);
        });
}

void VFXRewardController::Land(FlyIn& flyIn, size_t index) {
    FlyIn::Icon& icon = flyIn.icons[index];
    // A share can be reported again, for instance by a late timer after Update has landed the
    // icon, or after SettleAll has paid it; the later call must not credit.
    if (flyIn.settled || icon.landed) return;
    icon.landed = true;
    if (GameObject* copy = icon.copy.get()) {
        copy->SetActive(false);
        if (MiddlePos) MoveTo(*copy, MiddlePos->position());
    }
    CreditRewardItem(flyIn.item, icon.credit);
    flyIn.credited += icon.credit;
    UpdateText();
}

void VFXRewardController::Update() {
    // An icon destroyed in flight (its pool gone) can no longer land: its credit is made now.
    for (size_t f = 0; f < flyIns_.size(); ++f) {
        // Indexing and a shared copy keep this loop valid if crediting leads to a fly-in being
        // added or settled, which changes flyIns_.
        std::shared_ptr<FlyIn> flyIn = flyIns_[f];
        for (size_t i = 0; i < flyIn->icons.size(); ++i) {
            // Icons that had no copy from the start are left out, because their timer lands them.
            const FlyIn::Icon& icon = flyIn->icons[i];
            if (icon.started && icon.hadCopy && !icon.landed && (!icon.copy || icon.copy->destroyPending()))
                Land(*flyIn, i);
        }
    }
    DropFinished();
}

void VFXRewardController::DropFinished() {
    std::erase_if(flyIns_, [this](const std::shared_ptr<FlyIn>& flyIn) {
        if (!flyIn->Done()) return false;
        // A fly-in without icons credits its amount once its routine is through.
        if (!flyIn->settled && flyIn->credited != flyIn->amount) {
            // With quantity 0 and amount 50, no icon lands, credited is still 0 and the full 50 is
            // paid here.
            CreditRewardItem(flyIn->item, flyIn->amount - flyIn->credited);
            flyIn->credited = flyIn->amount;
            UpdateText();
        }
        return true;
    });
}

void VFXRewardController::SettleAll() {
    std::vector<std::shared_ptr<FlyIn>> running;
    // Swapping empties flyIns_ first, so a repeated call, such as OnDisable after
    // OnApplicationQuit, does not pay these records again.
    running.swap(flyIns_);
    for (const std::shared_ptr<FlyIn>& flyIn : running) {
        if (flyIn->settled) continue;
        // Set before the deposit so that a late Land or a resumed SpawnItems stops at its check.
        flyIn->settled = true;
        for (FlyIn::Icon& icon : flyIn->icons) {
            GameObject* copy = icon.copy.get();
            if (!copy || copy->destroyPending()) continue;
            // Tweens left running would keep moving the copy after it is put away.
            if (TweenSystem* tweens = TweenSystem::Find()) tweens->KillTweensOf(*copy);
            if (!icon.landed) copy->SetActive(false);
        }
        // If the shares were 3, 3 and 4 and the first icon has landed, 10 - 3 = 7 is owed.
        const int owed = flyIn->amount - flyIn->credited;
        if (owed == 0) continue;
        Debug::Log(std::string("Reward fly-in of ") + RewardItemName(flyIn->item) + " cut short: credited " +
                   std::to_string(owed) + " at once");
        CreditRewardItem(flyIn->item, owed);
        flyIn->credited = flyIn->amount;
    }
}

void VFXRewardController::OnDisable() {
    SettleAll();
}

void VFXRewardController::OnApplicationQuit() {
    // Every manager is still alive here, unlike during the final teardown.
    SettleAll();
}

void VFXRewardController::DeactivePopUpByTime(float time) {
    StartCoroutine(DisablePopUpTab(time));
}

Routine VFXRewardController::DisablePopUpTab(float time) {
    return HidePopUpAfter(PopUp, time);
}

void VFXRewardController::UpdateText() {
    for (int i = 0; i < kRewardItemCount; ++i) {
        Text* label = rewardTxt[static_cast<size_t>(i)].get();
        if (label) label->setText(std::to_string(RewardItemCount(static_cast<RewardItem>(i))));
    }
}

// Icons that have not started yet count too; a fly-in without icons adds 0 even while its amount
// is still due.
int VFXRewardController::PendingIcons() const {
    int pending = 0;
    for (const std::shared_ptr<FlyIn>& flyIn : flyIns_)
        for (const FlyIn::Icon& icon : flyIn->icons) pending += icon.landed ? 0 : 1;
    return pending;
}

}  // namespace hexfall
