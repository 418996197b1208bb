/*
 * Reads the board configuration and builds both level scenes from it: camera, background, walls,
 * grid, field, catapult, scroll and UI. Control enters through RegisterBoardScenes, whose two
 * scene callbacks call BuildBoardScene with the boss flag; that loads a fresh BoardConfig and
 * hands it to the builders. Order matters, because later steps find walls and catapult by object
 * name, so the walls must exist before the catapult and both before the scroll is wired. Balls,
 * cells and preview lines are not built directly: they are described as Prefab lambdas, which
 * carry their own copies of the settings and outlive the local config.
 */
#include "scenes/BoardScene.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/LaunchOptions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Common.h"
#include "game/board/Ball.h"
#include "game/battle/GameStateManager.h"
#include "game/board/BoardBackground.h"
#include "game/board/CameraSettings.h"
#include "game/board/CheckPush.h"
#include "game/board/ColorCtrl.h"
#include "game/board/HexGrid.h"
#include "game/board/HexMetrics.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/board/Shooter.h"
#include "game/board/SaveLevel.h"
#include "game/board/ScoreController.h"
#include "game/board/ScorePopup.h"
#include "game/board/TextContainer.h"
#include "game/board/Trajectory.h"
#include "game/board/WallSettings.h"
#include "scenes/BattleScene.h"
#include "scenes/BoardBoosters.h"
#include "scenes/LevelUiScene.h"
#include "scenes/SceneKit.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SoundManager.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/RewardScene.h"

namespace hexfall::scenes {
namespace {

using json = nlohmann::json;

// Overlays one setting: an absent key, or a j that is no object, leaves out at its default. A
// value of the wrong type makes get_to throw, which BoardConfig::Load catches by dropping the
// whole file's settings.
template <class T>
void Read(const json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) it->get_to(out);
}

// An empty sprite name gives a renderer with no sprite, which the ball template uses for pictures
// set later. Callers that scale by the art test sprite() first, since loading can also yield
// nothing.
SpriteRenderer& AddRenderer(GameObject& go, const std::string& sprite, const char* layer, int order) {
    auto& sr = go.AddComponent<SpriteRenderer>();
    if (!sprite.empty()) sr.setSprite(Sprite::Load(sprite));
    sr.sortingLayerName = layer;
    sr.sortingOrder = order;
    return sr;
}

// A wall of tiles laid along its long side, so the art keeps its proportions; the box covers it all.
GameObject& BuildWall(const char* name, const std::string& sprite, Vector2 center, Vector2 size, bool horizontal,
                      bool trigger) {
    // Only the tile children are scaled. The wall object keeps scale 1, so the box size stays in
    // world units whatever the art measures.
    GameObject& wall = CreateGameObject(name);
    wall.transform().setPosition({center.x, center.y, 0});
    auto& box = wall.AddComponent<BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    // From here on it is only about looks: with no sprite name, or art that does not load, the
    // wall is an invisible but complete collider.
    if (sprite.empty()) return wall;
    auto tileSprite = Sprite::Load(sprite);
    if (!tileSprite) return wall;
    const Vector2 art = tileSprite->worldSize();
    const float across = horizontal ? size.y : size.x;
    // The art is scaled uniformly until it fills the wall's thickness, and its length then
    // follows. For a side wall of 1 x 45.9 and art of 2 x 4 units, scale is 0.5 and artLength is
    // 2. The 1e-3 floors keep art of zero size from dividing by zero.
    const float scale = across / std::max(horizontal ? art.y : art.x, 1e-3f);
    const float artLength = (horizontal ? art.x : art.y) * scale;
    const float length = horizontal ? size.x : size.y;
    // A whole number of tiles, each stretched a little along the wall, so none sticks out at the ends.
    const int tiles = std::max(1, static_cast<int>(std::lround(length / std::max(artLength, 1e-3f))));
    // Continuing that example, 45.9 / 2 = 22.95 rounds to 23 tiles of about 1.996 each, so stretch
    // is about 0.499 against a scale of 0.5 and the distortion stays hardly visible.
    const float tileLength = length / static_cast<float>(tiles);
    const float stretch = scale * tileLength / std::max(artLength, 1e-3f);
    for (int i = 0; i < tiles; ++i) {
        GameObject& tile = CreateGameObject(std::string(name) + "Tile", &wall.transform());
        // Tile centres start half a tile in from the negative end. A length of 10 with 5 tiles
        // gives -4, -2, 0, 2 and 4, so the outer edges meet the ends of the box.
        const float along = -length / 2 + tileLength * (static_cast<float>(i) + 0.5f);
        tile.transform().setLocalPosition(horizontal ? Vector3{along, 0, 0} : Vector3{0, along, 0});
        tile.transform().setLocalScale(horizontal ? Vector3{stretch, scale, 1} : Vector3{scale, stretch, 1});
        AddRenderer(tile, sprite, "Wall", 0).setSprite(tileSprite);
    }
    return wall;
}

// What a wall does to the balls that reach it: the sides mirror the flying ball, the top takes it into
// the field, the bottom ends every fall.
void AddWallRule(GameObject& wall, WallPosition position, WallFunction function) {
    auto& rule = wall.AddComponent<WallSettings>();
    rule.position = position;
    rule.wallFunction = function;
}

// Rows of the held level's text, made odd so that the text's top row is an unshifted grid row.
int LevelRows(const LevelData* data, const BoardConfig& config) {
    // With no held level, or a level whose text cannot be loaded, the configured fallback height
    // is used as it stands, without the odd rounding below. An even value in the config would
    // therefore shift the top row.
    if (!data) return config.fallbackHeight;
    auto text = TextAsset::Load(data->PathToLevelFile(), data->LevelFile().name);
    if (!text) return config.fallbackHeight;
    const size_t tokens = LevelField::SplitLevelText(text->text).size();
    // At least 1, because the row count divides by it.
    const size_t width = static_cast<size_t>(std::max(1, config.gridWidth));
    // Rounds up so that a partly filled last row still counts. At width 11, 180 tokens give 17
    // rows, while 190 tokens give 18, which becomes 19 below. An empty text gives 0 and ends up as
    // 1.
    int rows = static_cast<int>((tokens + width - 1) / width);
    if (rows % 2 == 0) ++rows;
    return std::max(rows, 1);
}

// A missing key, a non-array or an array of another length keeps the fallback for this setting
// alone. A non-numeric element still throws and reaches the catch in BoardConfig::Load.
Vector3 ReadVector3(const json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A missing section becomes an empty object, so every Read below finds nothing and the burst keeps
// its defaults. Single keys may be left out in the same way.
void ReadBurst(const json& j, const char* key, BurstConfig& b) {
    const json e = j.value(key, json::object());
    Read(e, "duration", b.duration);
    Read(e, "lifetimeMin", b.lifetimeMin);
    Read(e, "lifetimeMax", b.lifetimeMax);
    Read(e, "speedMin", b.speedMin);
    Read(e, "speedMax", b.speedMax);
    Read(e, "sizeMin", b.sizeMin);
    Read(e, "sizeMax", b.sizeMax);
    Read(e, "count", b.count);
    Read(e, "gravity", b.gravity);
    Read(e, "color", b.color);
}

// Vectors pass their current value as the fallback and assign the result back, which gives them
// the same "keep the default" behaviour that Read has for plain values.
void ReadBallEffects(const json& j, BallEffectsConfig& c) {
    ReadBurst(j, "sparkle", c.sparkle);
    ReadBurst(j, "ring", c.ring);
    ReadBurst(j, "blast", c.blast);
    const json trail = j.value("trail", json::object());
    Read(trail, "time", c.trailTime);
    Read(trail, "startWidth", c.trailStartWidth);
    Read(trail, "endWidth", c.trailEndWidth);
    Read(trail, "headColor", c.trailHeadColor);
    const json popup = j.value("popup", json::object());
    c.popupZoomIn = ReadVector3(popup, "zoomIn", c.popupZoomIn);
    Read(popup, "zoomInDuration", c.popupZoomInDuration);
    c.popupZoomOut = ReadVector3(popup, "zoomOut", c.popupZoomOut);
    Read(popup, "zoomOutDuration", c.popupZoomOutDuration);
    c.popupTransformUp = ReadVector3(popup, "transformUp", c.popupTransformUp);
    Read(popup, "upDuration", c.popupUpDuration);
    Read(popup, "fadeDuration", c.popupFadeDuration);
    Read(popup, "fontSize", c.popupFontSize);
    Read(popup, "textColor", c.popupTextColor);
}

// A one-shot burst on its own child of the ball, waiting to be played.
ParticleSystem& AddBurst(GameObject& parent, const char* name, const BurstConfig& b) {
    // Each burst sits on a child object of its own, so one ball can carry several particle systems
    // and play them separately.
    auto& ps = CreateGameObject(name, &parent.transform()).AddComponent<ParticleSystem>();
    ps.duration = b.duration;
    ps.looping = false;
    ps.playOnAwake = false;
    ps.startLifetime = {b.lifetimeMin, b.lifetimeMax};
    ps.startSpeed = {b.speedMin, b.speedMax};
    ps.startSize = {b.sizeMin, b.sizeMax};
    ps.startColor = ColorCtrl::GetColorFromHex(b.color);
    ps.gravityModifier = b.gravity;
    // Simulated in world space, so particles already released stay where they burst instead of
    // following the ball.
    ps.simulationSpace = ParticleSimulationSpace::World;
    ps.burstCount = b.count;
    ps.sortingLayerName = "Effects";
    return ps;
}

// The removal effects of the ball template: sparkle and ring, the special effect (its first child
// carries the burst), the flight trail and the hidden points popup with its label.
void AddBallEffects(GameObject& go, Ball& ball, const BallEffectsConfig& fx) {
    // The pointers stored in the ball lead to children created in this same call. As the template
    // runs this for each new ball, every ball drives its own effects and never another's.
    ball.sparkleEfx = &AddBurst(go, "Sparkle", fx.sparkle);
    ball.ringEfx = &AddBurst(go, "Ring", fx.ring);
    GameObject& special = CreateGameObject("SpecialVfx", &go.transform());
    AddBurst(special, "Blast", fx.blast);
    // Unlike sparkle and ring, this field holds the parent object and not the particle system, so
    // the burst has to be reached through its child.
    ball.SpecialVfx = &special;

    auto& trail = CreateGameObject("Trail", &go.transform()).AddComponent<TrailRenderer>();
    trail.time = fx.trailTime;
    trail.startWidth = fx.trailStartWidth;
    trail.endWidth = fx.trailEndWidth;
    const Color head = ColorCtrl::GetColorFromHex(fx.trailHeadColor);
    // The colour is the same at both keys. The second list is alpha over position, 1 at the start
    // and 0 at the end, so the trail fades out without changing hue.
    trail.colorGradient.SetKeys({{head, 0}, {head, 1}}, {{1, 0}, {0, 1}});
    trail.sortingLayerName = "Ball";
    // Below the orders 0, 1 and 2 of the ball, cover and highlight sprites in the same layer, so
    // the trail is drawn behind the ball.
    trail.sortingOrder = -1;
    ball.trailEfx = &trail;

    GameObject& popupGo = CreateGameObject("ScorePopup", &go.transform());
    auto& label = CreateGameObject("ScoreText", &popupGo.transform()).AddComponent<WorldLabel>();
    label.fontSize = fx.popupFontSize;
    label.color = ColorCtrl::GetColorFromHex(fx.popupTextColor);
    label.sortingLayerName = "Effects";
    label.sortingOrder = 10;
    auto& popup = popupGo.AddComponent<ScorePopup>();
    popup.scoreText = popupGo.GetComponentInChildren<WorldLabel>(true);
    popup.zoomIn = fx.popupZoomIn;
    popup.zoomInDuration = fx.popupZoomInDuration;
    popup.zoomOut = fx.popupZoomOut;
    popup.zoomOutDuration = fx.popupZoomOutDuration;
    popup.transformUp = fx.popupTransformUp;
    popup.upDuration = fx.popupUpDuration;
    popup.fadeDuration = fx.popupFadeDuration;
    // Hidden only once the label and all timings are wired. The ball keeps the pointer to the
    // inactive popup, so it can be shown later without a search.
    popupGo.SetActive(false);
    ball.scorePopup = &popup;
}

// Loads in the order of the names and skips a file that is missing, after logging it. The result
// can be shorter than the list: if the second of three is absent, the third moves to index 1, so
// indices must not be matched with the config's names.
std::vector<TextAsset> LoadBlocks(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<TextAsset> out;
    for (const std::string& n : names) {
        if (auto t = TextAsset::Load(folder, n))
            out.push_back(std::move(*t));
        else
            Debug::LogError("Boss block " + folder + "/" + n + " is missing");
    }
    return out;
}

// The two-number form of ReadVector3, with the same rule: a wrong shape keeps the fallback, a
// non-numeric element throws.
Vector2 ReadVector(const json& j, const char* key, Vector2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Settings are overlaid one by one, so the config may name just the few that differ. Positions
// other than the first are relative to the catapult and not to the scene, except
// countTextPosition, which is used on the canvas.
void ReadShooter(const json& j, BoardConfig::Shooter& s) {
    s.position = ReadVector(j, "position", s.position);
    Read(j, "base", s.base);
    Read(j, "arm", s.arm);
    Read(j, "changeBallCircle", s.changeBallCircle);
    Read(j, "baseWidth", s.baseWidth);
    Read(j, "armHeight", s.armHeight);
    s.armPivot = ReadVector(j, "armPivot", s.armPivot);
    s.ballCurrent = ReadVector(j, "ballCurrent", s.ballCurrent);
    s.ballNext = ReadVector(j, "ballNext", s.ballNext);
    s.boxSize = ReadVector(j, "boxSize", s.boxSize);
    s.boxOffset = ReadVector(j, "boxOffset", s.boxOffset);
    Read(j, "changeBallRadius", s.changeBallRadius);
    Read(j, "maxMoveBallAngle", s.maxMoveBallAngle);
    Read(j, "linesCount", s.linesCount);
    Read(j, "linePoints", s.linePoints);
    Read(j, "lineWidth", s.lineWidth);
    Read(j, "lineColor", s.lineColor);
    Read(j, "previewSpeed", s.previewSpeed);
    Read(j, "selfUnlockDelay", s.selfUnlockDelay);
    s.countTextPosition = ReadVector(j, "countTextPosition", s.countTextPosition);
    Read(j, "landingRows", s.landingRows);
    Read(j, "referenceBallDiameter", s.referenceBallDiameter);
}

// A sprite child scaled to the given width (or height), drawn on the layer.
GameObject& SizedSprite(const char* name, Transform& parent, const std::string& sprite, float size, bool byHeight,
                        const char* layer, int order) {
    GameObject& go = CreateGameObject(name, &parent);
    auto& sr = AddRenderer(go, sprite, layer, order);
    if (sr.sprite()) {
        const Vector2 art = sr.sprite()->worldSize();
        // One factor for both axes keeps the proportions. An arm of height 5 from art of 2 x 4
        // units gets 1.25 and is drawn 2.5 wide. Without a sprite the child stays at scale 1 and
        // shows nothing.
        const float s = size / std::max(byHeight ? art.y : art.x, 1e-3f);
        go.transform().setLocalScale({s, s, 1});
    }
    return go;
}

// The catapult: base, turning arm, ball anchors, aiming box, change-ball circle, preview lines, shot count.
void BuildCatapult(const BoardConfig& config, LevelField& field) {
    const BoardConfig::Shooter& c = config.shooter;
    // In front of the cells, so the pointer finds the catapult's areas first.
    GameObject& go = CreateGameObject("Shooter");
    go.transform().setPosition({c.position.x, c.position.y, -1});
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.setBodyType(RigidbodyType2D::Kinematic);
    auto& box = go.AddComponent<BoxCollider2D>();
    // With the defaults the box spans y from -5 to 16 around the catapult, which is -21.5 to -0.5
    // in the scene. The change-ball circle lies inside it, so a pointer there is over both
    // triggers.
    box.setSize(c.boxSize);
    box.setOffset(c.boxOffset);
    box.setIsTrigger(true);
    auto& circle = go.AddComponent<CircleCollider2D>();
    circle.setRadius(c.changeBallRadius);
    circle.setOffset(c.ballNext);
    circle.setIsTrigger(true);

    SizedSprite("CatapultBase", go.transform(), c.base, c.baseWidth, false, "Wall", 0);
    GameObject& arm = CreateGameObject("ShooterGFX", &go.transform());
    arm.transform().setLocalPosition({c.armPivot.x, c.armPivot.y, 0});
    // The arm turns about its foot.
    SizedSprite("CatapultArm", arm.transform(), c.arm, c.armHeight, true, "Wall", 1)
        .transform()
        .setLocalPosition({0, c.armHeight / 2, 0});
    // The width is twice the collider's radius (3.4 by default), so the drawn circle matches the
    // area that reacts to the pointer. Both are centred on ballNext and have to move together.
    GameObject& ring = SizedSprite("ChangeBallCircle", go.transform(), c.changeBallCircle, 2 * c.changeBallRadius,
                                   false, "Wall", 2);
    ring.transform().setLocalPosition({c.ballNext.x, c.ballNext.y, 0});
    // No pointer to these two anchors is handed on here, so their names and their parent are what
    // other code can find them by. Renaming or moving them in the hierarchy is not a local change.
    CreateGameObject("BallCurrent", &go.transform()).transform().setLocalPosition({c.ballCurrent.x, c.ballCurrent.y, 0});
    CreateGameObject("BallNext", &go.transform()).transform().setLocalPosition({c.ballNext.x, c.ballNext.y, 0});

    // The reference ball whose drawn width sets the preview's wall margin.
    GameObject& refBall = Instantiate(MakeBallTemplate(config), &go.transform());
    refBall.setName("ReferenceBall");
    Ball* reference = refBall.GetComponent<Ball>();
    // Changed on this instance after it is made, so balls from the template keep their normal
    // diameter. The default of 4 gives a margin of 1, just above the ball's collider radius of
    // 0.95. The object is then switched off, as it serves only for measuring.
    reference->spriteDiameter = c.referenceBallDiameter;
    refBall.SetActive(false);

    const Color lineColor = ColorCtrl::GetColorFromHex(c.lineColor);
    const float lineWidth = c.lineWidth;
    const int linePoints = c.linePoints;
    auto& trajectory = go.AddComponent<Trajectory>();
    trajectory._levelField = &field;
    trajectory._linesCount = c.linesCount;
    trajectory.defaultForceMagnitude = c.previewSpeed;
    trajectory.tempBall = reference;
    // The walls are looked up by name, which is why BuildBoardScene builds them before it calls
    // this function.
    trajectory.topWall = GameObject::Find("WallTop");
    trajectory.leftWall = GameObject::Find("WallLeft");
    trajectory.rightWall = GameObject::Find("WallRight");
    trajectory.bottomWall = GameObject::Find("WallBottom");
    // The lambda holds copies of the colour, width and point count, so lines can be created long
    // after the config that supplied them is gone.
    trajectory.lineTemplate = Prefab{"ShootingLine", [=](GameObject& piece) {
                                         auto& lr = piece.AddComponent<LineRenderer>();
                                         lr.startWidth = lr.endWidth = lineWidth;
                                         lr.colorGradient = Gradient::Between(lineColor, lineColor);
                                         lr.sortingLayerName = "Effects";
                                         piece.AddComponent<ShootingLine>()._maxLinePointCount = linePoints;
                                     }};

    Canvas& canvas = MakeCanvas("ShooterCanvas", 5);
    Text& count = MakeText("CountBall", canvas.transform(),
                           Box::Centered(c.countTextPosition.x, c.countTextPosition.y, 300, 90), "0", 64);

    auto& shooter = go.AddComponent<Shooter>();
    // A second, independent template with the same settings as the field's, so loaded balls and
    // field balls are built alike.
    shooter.ballTemplate = MakeBallTemplate(config);
    shooter.countBall = &count;
    shooter.shooterGFX = &arm;
    shooter._maxMoveBallAngle = c.maxMoveBallAngle;
    shooter.selfUnlockDelay = c.selfUnlockDelay;
}

}  // namespace

BoardConfig BoardConfig::Load() {
    BoardConfig c;
    // A missing or unparsable file gives an empty object (logged by LoadConfig): every default stays.
    const json j = LoadConfig("board");
    try {
        Read(j, "sortingLayers", c.sortingLayers);
        if (auto cam = j.value("camera", json::object()); cam.is_object()) {
            Read(cam, "orthographicSize", c.cameraSize);
            // Unlike ReadVector, these direct accesses do not fall back on a bad shape: a position
            // with one number throws, and the catch below then discards everything read so far.
            if (cam.contains("position")) c.cameraPosition = {cam["position"][0], cam["position"][1]};
            if (cam.contains("backgroundColor"))
                c.cameraBackground = ColorCtrl::GetColorFromHex(cam["backgroundColor"]);
            Read(cam, "moveCameraDuration", c.moveCameraDuration);
            Read(cam, "moveCameraEase", c.moveCameraEase);
            Read(cam, "moveCamAfterShoot", c.moveCamAfterShoot);
            Read(cam, "moveCamAfterShootBall", c.moveCamAfterShootBall);
            if (cam.contains("referenceResolution"))
                c.referenceResolution = {cam["referenceResolution"][0], cam["referenceResolution"][1]};
            Read(cam, "match", c.match);
        }
        const json grid = j.value("grid", json::object());
        Read(grid, "width", c.gridWidth);
        Read(grid, "fallbackHeight", c.fallbackHeight);
        Read(grid, "topRowY", c.topRowY);
        Read(grid, "debugMode", c.debugMode);
        Read(grid, "cellColliderRadius", c.cellColliderRadius);
        Read(grid, "cellMarker", c.cellMarker);
        const json boss = j.value("boss", json::object());
        Read(boss, "blockCount", c.bossBlockCount);
        Read(boss, "blockRows", c.bossBlockRows);
        Read(boss, "blockFolder", c.blockFolder);
        Read(boss, "easyBlocks", c.easyBlocks);
        Read(boss, "mediumBlocks", c.mediumBlocks);
        Read(boss, "hardBlocks", c.hardBlocks);
        const json ball = j.value("ball", json::object());
        Read(ball, "diameter", c.ballDiameter);
        Read(ball, "colliderRadius", c.ballColliderRadius);
        Read(ball, "highlight", c.ballHighlight);
        const json walls = j.value("walls", json::object());
        Read(walls, "thickness", c.wallThickness);
        Read(walls, "topY", c.wallTopY);
        Read(walls, "bottomY", c.wallBottomY);
        Read(walls, "left", c.wallLeft);
        Read(walls, "right", c.wallRight);
        Read(walls, "top", c.wallTop);
        ReadShooter(j.value("shooter", json::object()), c.shooter);
        ReadBallEffects(j.value("ballEffects", json::object()), c.ballEffects);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("config/board.json is unreadable: ") + e.what());
        // Returns fresh defaults and not the half-filled c. A single wrongly typed value thus
        // yields one consistent set of defaults, never a mixture that depends on how far reading
        // got.
        return BoardConfig{};
    }
    return c;
}

// The config is captured by value, because the template is kept by the field and the catapult
// while the config is a local of BuildBoardScene. Capturing a reference would leave it dangling
// once the scene is built.
Prefab MakeBallTemplate(const BoardConfig& config) {
    return Prefab{
        "Ball", [config](GameObject& go) {
            go.setTag("Ball");
            go.AddComponent<Rigidbody2D>();
            go.AddComponent<CircleCollider2D>().setRadius(config.ballColliderRadius);
            auto& ball = go.AddComponent<Ball>();
            ball.spriteDiameter = config.ballDiameter;
            ball.ballSprite = &AddRenderer(CreateGameObject("BallSprite", &go.transform()), "", "Ball", 0);
            ball.coverSprite = &AddRenderer(CreateGameObject("CoverSprite", &go.transform()), "", "Ball", 1);
            GameObject& hl = CreateGameObject("Highlight", &go.transform());
            auto& hsr = AddRenderer(hl, config.ballHighlight, "Ball", 2);
            if (hsr.sprite()) {
                // Scales the highlight to the ball's diameter whatever the art's size: art 4 units
                // wide gets about 0.52. The renderer starts disabled and is reached through the
                // pointer kept in the ball.
                const float s = config.ballDiameter / std::max(hsr.sprite()->worldSize().x, 1e-3f);
                hl.transform().setLocalScale({s, s, 1});
            }
            hsr.setEnabled(false);
            ball.highlightSpite = &hsr;
            AddBallEffects(go, ball, config.ballEffects);
        }};
}

// Captures the config by value for the same reason as the ball template. The marker gets a child
// of its own, so scaling it leaves the cell's trigger radius untouched.
Prefab MakeCellTemplate(const BoardConfig& config) {
    return Prefab{"HexCell", [config](GameObject& go) {
                      go.setTag("HexCell");
                      auto& cell = go.AddComponent<HexCell>();
                      auto& trigger = go.AddComponent<CircleCollider2D>();
                      trigger.setRadius(config.cellColliderRadius);
                      trigger.setIsTrigger(true);
                      GameObject& marker = CreateGameObject("Marker", &go.transform());
                      auto& sr = AddRenderer(marker, config.cellMarker, "Cell", 0);
                      if (sr.sprite()) {
                          // Makes the marker 2.4 units high whatever the art: art 1.2 high is
                          // doubled.
                          const float s = 2.4f / std::max(sr.sprite()->worldSize().y, 1e-3f);
                          marker.transform().setLocalScale({s, s, 1});
                      }
                      cell.SetMarker(&sr);
                  }};
}

// Both level types share this path. The boss flag decides the turn loop, the music, the starting
// height of the grid and whether the battle is added.
void BuildBoardScene(Scene& /*scene*/, bool boss) {
    const BoardConfig config = BoardConfig::Load();
    SortingLayers::Set(config.sortingLayers);
    // The skin manager starts before the field so the ball theme is in place when balls are made.
    SkinDataController::Instance();
    ScoreController::Instance();  // made at app start; a level opened directly makes it here
    // The turn loop starts with the first boss level, before the camera scroll asks for its state.
    if (boss) GameStateManager::Instance();

    GameObject& camGo = CreateGameObject("Main Camera");
    camGo.setTag("MainCamera");
    camGo.transform().setPosition({config.cameraPosition.x, config.cameraPosition.y, -10});
    auto& cam = camGo.AddComponent<Camera>();
    cam.setOrthographicSize(config.cameraSize);
    cam.backgroundColor = config.cameraBackground;
    auto& fit = camGo.AddComponent<CameraSettings>();
    fit._referenceResolution = config.referenceResolution;
    fit._match = config.match;

    GameObject& bg = CreateGameObject("Background");
    bg.transform().setPosition({config.cameraPosition.x, config.cameraPosition.y, 0});
    AddRenderer(bg, "", "Background", 0);
    bg.AddComponent<BoardBackground>();
    CreateGameObject("SaveLevel").AddComponent<SaveLevel>();  // the won flag of the played level
    // The boss scene plays the boss music instead (BuildBattle).
    if (!boss) CreateGameObject("GameplayBGM").AddComponent<GameplayBGM>();

    const float gridSpan = HexMetrics::LocalX(config.gridWidth - 1, 1);  // an odd row reaches furthest
    const float halfInner = HexMetrics::kColumnStep / 2;
    // Half a column is added beyond the outermost cell centres on each side, so the field's edge
    // falls at the border of the outer cells and not through their middle.
    const float fieldHalf = gridSpan / 2 + halfInner;
    const float t = config.wallThickness;
    const float sideHeight = config.wallTopY - config.wallBottomY;
    const float sideY = (config.wallTopY + config.wallBottomY) / 2;
    // Each side wall is centred half a thickness outside the field, which puts its inner face
    // exactly on fieldHalf. The top wall is one thickness wider at each end and so covers the
    // corners.
    AddWallRule(BuildWall("WallTop", config.wallTop, {0, config.wallTopY}, {2 * (fieldHalf + t), t}, true, false),
                WallPosition::Top, WallFunction::AttachToField);
    AddWallRule(BuildWall("WallLeft", config.wallLeft, {-fieldHalf - t / 2, sideY}, {t, sideHeight}, false, false),
                WallPosition::Left, WallFunction::Reflect);
    AddWallRule(BuildWall("WallRight", config.wallRight, {fieldHalf + t / 2, sideY}, {t, sideHeight}, false, false),
                WallPosition::Right, WallFunction::Reflect);
    // Falling balls are triggers and may drift out past the side walls: the end-of-fall line reaches far
    // beyond them, or such a ball would never end its drop (and the turn).
    AddWallRule(BuildWall("WallBottom", "", {0, config.wallBottomY}, {8 * (fieldHalf + t), t}, true, true),
                WallPosition::Bottom, WallFunction::Destroy);

    LevelData* data = LevelDataHolder::LevelData();
    // Empty rows under the level's balls: a shot lands in a cell, so it needs cells below the lowest ball.
    // An even count keeps the parity of the text's top row.
    const int landing = std::max(0, config.shooter.landingRows + config.shooter.landingRows % 2);
    // An ordinary level of 17 text rows gets 14 + 17 = 31 rows, so its top row has the even index
    // 30. A boss grid starts with the landing rows alone.
    const int height = landing + (boss ? 0 : LevelRows(data, config));
    // The height a boss grid has once its blocks are counted in: 14 + 4 * 5 = 34 rows by default.
    const int finalHeight = boss ? landing + config.bossBlockCount * config.bossBlockRows : height;

    GameObject& fieldGo = CreateGameObject("LevelField");
    GameObject& gridGo = CreateGameObject("HexGrid", &fieldGo.transform());
    // Row 0 is at the bottom, so the origin lies finalHeight - 1 steps below topRowY, and the last
    // row comes to rest exactly there. Using the final height for bosses means the origin already
    // allows for rows the grid does not have yet. Horizontally the cell centres are spread evenly
    // about x = 0.
    gridGo.transform().setPosition(
        {-gridSpan / 2,
         config.topRowY - static_cast<float>(std::max(finalHeight - 1, 0)) * HexMetrics::kRowStep, 0});
    auto& grid = gridGo.AddComponent<HexGrid>();
    grid.SetSize(config.gridWidth, height);
    grid.SetDebugMode(config.debugMode);
    grid.SetCellTemplate(MakeCellTemplate(config));

    GameObject& blocksGo = CreateGameObject("BossBlocks", &fieldGo.transform());
    auto& blocks = blocksGo.AddComponent<TextContainer>();
    blocks._easyBlocks = LoadBlocks(config.blockFolder, config.easyBlocks);
    blocks._mediumBlocks = LoadBlocks(config.blockFolder, config.mediumBlocks);
    blocks._hardBlocks = LoadBlocks(config.blockFolder, config.hardBlocks);

    auto& field = fieldGo.AddComponent<LevelField>();
    field.SetFieldGrid(&grid);
    field.SetCamera(&cam);
    field.SetBallTemplate(MakeBallTemplate(config));

    // Needs the walls by name and the field by reference, so it cannot move above either.
    BuildCatapult(config, field);
    // BuildCatapult returns nothing, so the shooter is fetched by name. If it is not found, the
    // level is built without boosters.
    if (GameObject* shooterGo = GameObject::Find("Shooter"))
        if (Shooter* shooter = shooterGo->GetComponent<Shooter>()) BuildBoosters(config, *shooter);

    // The catapult rides on the catapult area, which the scroll slides into place under the view.
    GameObject& area = CreateGameObject("PlayerArea");
    // Placed at the catapult's own x and y before the catapult is attached. Passing true keeps its
    // world position, so attaching does not make it jump, and moving the area afterwards carries
    // it along.
    area.transform().setPosition({config.shooter.position.x, config.shooter.position.y, 0});
    if (GameObject* catapult = GameObject::Find("Shooter")) catapult->transform().SetParent(&area.transform(), true);
    auto& push = CreateGameObject("CheckPush").AddComponent<CheckPush>();
    push.Camera1 = &camGo;
    push.mainCamera = &cam;
    push.PlayerArea = &area;
    push.TopWall = GameObject::Find("WallTop");
    push.BotWall = GameObject::Find("WallBottom");
    push.levelField = &field;
    push.moveCameraDuration = config.moveCameraDuration;
    push.moveCameraEase = EaseFromName(config.moveCameraEase);
    push.moveCamAfterShoot = config.moveCamAfterShoot;
    push.moveCamAfterShootBall = EaseFromName(config.moveCamAfterShootBall);
    if (boss) BuildBattle();
    BuildLevelUi(boss);
    BuildRewardFlyIn();
}

void RegisterBoardScenes() {
    SceneManager::Register(GameScenes::GameplayScene, [](Scene& s) { BuildBoardScene(s, false); });
    SceneManager::Register(GameScenes::BossScene, [](Scene& s) { BuildBoardScene(s, true); });

    // Developer start: --level N opens that level's scene directly.
    app::LaunchOptions& launch = app::Launch();
    // Without the option only the two registrations take effect and no level is preselected.
    if (!launch.level) return;
    std::shared_ptr<LevelData> data = LevelData::LoadLevel(*launch.level);
    if (!data) {
        Debug::LogError("--level " + std::to_string(*launch.level) + ": no such level");
        return;
    }
    // Read before the pointer is moved into the holder on the next line, after which data is
    // empty.
    const bool boss = data->IsBossLevel();
    LevelDataHolder::SetLevelData(std::move(data));
    // A scene named explicitly at launch wins; the level's type picks one only when none was
    // given.
    if (launch.scene.empty()) launch.scene = boss ? GameScenes::BossScene : GameScenes::GameplayScene;
}

}  // namespace hexfall::scenes
