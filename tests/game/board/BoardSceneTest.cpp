/*
 * Loads level definitions and whole level scenes, then checks the field each scene builds. A test
 * hands level data to LevelDataHolder first, then Open loads the scene and runs one step, by which
 * time the field has raised its events. The fixture's listeners keep what those events delivered,
 * so a test can compare it with the field itself. Missing data or text must still give a generated
 * event, with an empty field.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardBackground.h"
#include "game/board/LevelData.h"
#include "game/board/LevelField.h"
#include "game/frame/GameplayEvent.h"
#include "game/rewards/SkinDataController.h"
#include "scenes/BoardScene.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class BoardSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenes::RegisterBoardScenes();
        GameplayEvent::OnLevelDataLoaded().AddListener(nullptr, "t", [this](LevelData* d) { loaded = d; });
        // The count adds up over every Open in a test, while the size is that of the latest event
        // only.
        GameplayEvent::OnGameFieldGenerated().AddListener(nullptr, "t", [this](const std::vector<Ball*>& b) {
            ++generated;
            generatedCount = b.size();
        });
    }
    // Needs the level data set beforehand, since the single step is all the field gets to build;
    // the result may be null, so callers assert it.
    LevelField* Open(const char* scene) {
        app().world().LoadSceneNow(scene);
        Step(1);
        return FindObjectOfType<LevelField>();
    }
    LevelData* loaded = nullptr;
    int generated = 0;
    size_t generatedCount = 0;
};

TEST(LevelData, CatalogueReadsTheAuthoredDefinition) {
    testing_support::LogCapture logs;
    auto one = LevelData::LoadLevel(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->LevelId(), "lvl_0001");
    EXPECT_EQ(one->LevelName(), "1");
    EXPECT_EQ(one->CountAvailableBalls(), 19);
    EXPECT_EQ(one->BallColorsInLevel(),
              (std::vector<BallColor>{BallColor::Blue, BallColor::Yellow, BallColor::Red}));
    EXPECT_EQ(one->LevelFile().name, "1");
    EXPECT_FALSE(one->LevelFile().text.empty());
    EXPECT_FALSE(one->IsBossLevel());
    auto thirty = LevelData::LoadLevel(30);
    ASSERT_TRUE(thirty);
    EXPECT_TRUE(thirty->IsBossLevel());
    EXPECT_EQ(thirty->BossDifficulty(), 3);
    // An unknown id gives null plus a log naming the path, so callers have to test the result.
    EXPECT_EQ(LevelData::LoadLevel(999), nullptr);
    EXPECT_TRUE(logs.Contains("No level definition data/LevelData/999.json"));
}

TEST_F(BoardSceneTest, OrdinaryLevelFieldIsBuiltFromItsTextWithTheEquippedLook) {
    LevelDataHolder::SetLevelData(LevelData::LoadLevel(1));
    LevelField* field = Open("GamePlay");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(loaded, LevelDataHolder::LevelData());
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(field->FieldGrid()->Width(), 11);
    const int landing = scenes::BoardConfig::Load().shooter.landingRows;  // empty rows for shots to land in
    EXPECT_EQ(field->FieldGrid()->Height(), 5 + landing);
    EXPECT_EQ(generatedCount, field->BallsOnField().size());
    EXPECT_EQ(field->BallsOnField().size(), 47u);  // 55 cells less 8 "ZR"
    // The top row of the text is full, so all 11 columns count as first line.
    EXPECT_EQ(field->FirstLineBalls().size(), 11u);
    EXPECT_EQ(field->BallColorsOnFields(), LevelDataHolder::LevelData()->BallColorsInLevel());
    for (const Ref<Ball>& b : field->BallsOnField()) ASSERT_TRUE(b->BallSprite()->sprite());
    EXPECT_NE(GameObject::Find("WallTop"), nullptr);
    EXPECT_EQ(field->FieldGrid()->TopWall(), GameObject::Find("WallTop"));
    auto* bg = FindObjectOfType<BoardBackground>();
    ASSERT_NE(bg, nullptr);
    auto sprite = bg->GetComponent<SpriteRenderer>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite->texturePath.find("BoardNight"), std::string::npos);
    // The top row's balls sit right under the top wall.
    EXPECT_LT(field->FirstBallPos->transform().position().y,
              GameObject::Find("WallTop")->transform().position().y);
}

TEST_F(BoardSceneTest, BossFieldIsFourBlocksWithOnlyTheTopRowFirstLine) {
    // Seeded before the load so that any random choice in the build repeats from run to run.
    Random::InitState(7);
    LevelDataHolder::SetLevelData(LevelData::LoadLevel(10));
    LevelField* field = Open("Boss");
    ASSERT_NE(field, nullptr);
    HexGrid* grid = field->FieldGrid();
    // 220 balls in rows of 11 make 20 rows; with 3 landing rows below them the top index would be
    // 22 and the height 23.
    const int top = 19 + scenes::BoardConfig::Load().shooter.landingRows;  // empty rows for shots to land in
    ASSERT_EQ(grid->Height(), top + 1);
    EXPECT_EQ(generated, 1);
    // Counted from the cells, so the first-line size is held against the grid and not against a
    // fixed number.
    size_t topRow = 0;
    for (int c = 0; c < 11; ++c) topRow += grid->CellAt(c, top)->GetBall() != nullptr;
    EXPECT_GT(topRow, 0u);
    EXPECT_EQ(field->FirstLineBalls().size(), topRow);
    for (const Ref<Ball>& b : field->BallsOnField())
        EXPECT_EQ(b->isFirstLineBall, b->parentCell->Coordinates()->Y() == top)
            << b->parentCell->Coordinates()->ToString();
    // Every block row is full (the blocks are drawn so), so four blocks hold 220 balls.
    EXPECT_EQ(field->BallsOnField().size(), 220u);
}

TEST_F(BoardSceneTest, MissingLevelDataOrTextStillRaisesFieldGenerated) {
    LevelField* field = Open("GamePlay");
    EXPECT_TRUE(logs.Contains("Level data is not set!"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(generated, 1);
    EXPECT_TRUE(field->BallsOnField().empty());

    // A copy, so that renaming the text file cannot alter the object LoadLevel returned.
    auto broken = std::make_shared<LevelData>(*LevelData::LoadLevel(2));
    broken->_levelFile.name = "no-such-level";
    LevelDataHolder::SetLevelData(broken);
    // Drops the first half's messages, so the next match can only come from the second load.
    logs.Clear();
    field = Open("GamePlay");
    EXPECT_TRUE(logs.Contains("Level file is not found!"));
    EXPECT_EQ(generated, 2);
    EXPECT_EQ(generatedCount, 0u);
    EXPECT_TRUE(field->BallsOnField().empty());
}

}  // namespace
}  // namespace hexfall
