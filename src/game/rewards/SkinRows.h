#pragma once
// The backpack's rows of the skin collection. SkinUI is a cell showing one skin's picture;
// SkinUnlockableUI is a background / menu-background row bought and equipped on its own; ThemeUI is a
// group row holding one row per skin of a theme; ThemeBallUI is a ball theme's row, bought and
// equipped as a whole, its cells showing the theme's ball pictures. Each unlockable row shows a lock
// while locked and a tick while equipped; a locked row's press opens the purchase window, an unlocked
// row's press equips it.

#include <memory>
#include <optional>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/rewards/SkinSO.h"

namespace hexfall {

class SkinUI : public Component {
public:
    Ref<Image> bg;

    const std::shared_ptr<const SkinSO>& Skin() const { return skin; }
    void Skin(std::shared_ptr<const SkinSO> value) { skin = std::move(value); }

    // Keeps the skin and shows its picture.
    virtual void Init(std::shared_ptr<const SkinSO> value);

protected:
    std::shared_ptr<const SkinSO> skin;
};

// The two unlockable rows, as the purchase window sees them.
class ISkinUnlockable {
public:
    virtual ~ISkinUnlockable() = default;
    virtual GameObject* Tick() const = 0;
    virtual GameObject* Lock() const = 0;
    virtual engine::Button* Button() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void IsUnlocked(bool value) = 0;
    virtual bool IsEquiped() const = 0;
    virtual void IsEquiped(bool value) = 0;
    // Reads both flags of the record `getId` from the skin collection (a missing record: both false).
    virtual void GetUnlockAndEquipStatus(const std::string& getId) = 0;
    // While the row of an equipped skin is built: clears the other ticks of its kind, ticks this
    // row and equips it again.
    virtual void SetSkinEquippedState() = 0;
    // Equips the row's skin in the collection (raises the skin-equip event).
    virtual void SetEquippedSkin() = 0;
    // The press of an unlocked row: moves the tick of its kind here and equips.
    virtual void Equip() = 0;
    // After a purchase or the advert reward: unlocks the record, drops the lock, the button now equips.
    virtual void UnlockSkin() = 0;
    // The skin or theme the row stands for (none before it is built).
    virtual const SkinSO* Unlockable() const = 0;
};

// The lock, tick and button of an unlockable row, and its two flags.
class UnlockableRowState : public ISkinUnlockable {
public:
    Ref<GameObject> tick;
    Ref<GameObject> _lock;
    Ref<engine::Button> btn;
    bool isUnlocked = false;
    bool isEquiped = false;

    GameObject* Tick() const override { return tick.get(); }
    GameObject* Lock() const override { return _lock.get(); }
    engine::Button* Button() const override { return btn.get(); }
    bool IsUnlocked() const override { return isUnlocked; }
    void IsUnlocked(bool value) override { isUnlocked = value; }
    bool IsEquiped() const override { return isEquiped; }
    void IsEquiped(bool value) override { isEquiped = value; }
    void GetUnlockAndEquipStatus(const std::string& getId) override;
};

class SkinUnlockableUI final : public SkinUI, public UnlockableRowState {
public:
    void Init(std::shared_ptr<const SkinSO> value) override;
    void SetSkinEquippedState() override;
    void SetEquippedSkin() override;
    void Equip() override;
    void UnlockSkin() override;
    const SkinSO* Unlockable() const override { return skin.get(); }
    // The press of a locked row.
    void OpenPurchase();
};

class ThemeUI : public Component {
public:
    Ref<Text> title;
    Ref<Transform> skinContainer;
    // The row (group rows) or cell (ball rows) each skin of the theme gets.
    Prefab cellTemplate;

    Text* Title() const { return title.get(); }
    void Title(Text* value) { title = value; }
    Transform* SkinContainer() const { return skinContainer.get(); }
    void SkinContainer(Transform* value) { skinContainer = value; }
    const std::shared_ptr<const ThemeSO>& Theme() const { return theme; }
    void Theme(std::shared_ptr<const ThemeSO> value) { theme = std::move(value); }
    const Prefab& CellTemplate() const { return cellTemplate; }
    void CellTemplate(Prefab value) { cellTemplate = std::move(value); }

    // Builds the row for `value`: title, visibility, one row per skin.
    virtual void Init(std::shared_ptr<const ThemeSO> value);

    void OnEnable() override;
    void OnDisable() override;
    // The menu's tab change: the backpack (1) builds the row again.
    void OnChangeMenuTab(int id);

protected:
    // Sets up the cell pool once; a later call keeps the pool.
    void SetUpPool();
    // Every cell handed out goes back to the pool, last to first.
    void ReturnAllCells();
    Ref<SkinUI> TakeCell();

    std::shared_ptr<const ThemeSO> theme;
    std::unique_ptr<ObjectPool<Ref<SkinUI>>> pool;
    std::vector<Ref<SkinUI>> taken;
};

class ThemeBallUI final : public ThemeUI, public UnlockableRowState {
public:
    void Init(std::shared_ptr<const ThemeSO> value) override;
    void SetSkinEquippedState() override;
    void SetEquippedSkin() override;
    void Equip() override;
    void UnlockSkin() override;
    const SkinSO* Unlockable() const override { return theme.get(); }
    // The press of an unlocked row (the same as Equip).
    void EquipSkin();
    // The press of a locked row.
    void OpenPurchase();
};

}  // namespace hexfall
