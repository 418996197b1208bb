/*
 * Drives the level editor from brush to file and back: a test opens the editor scene at a chosen
 * size, paints cells, and compares the grid's text with the expected picture. Saving and loading
 * go through a scripted file dialog, whose answer is normally queued before the call that asks for
 * it. In the text, cells are separated by a dash, rows end with a newline, and ZR marks an empty
 * cell. OpenEditor must run before the other helpers, since they work through the editor pointer
 * it sets. The last test hands a saved file to the game's own field to show that both sides agree
 * on the format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardFixture.h"
#include "engine/device/FileDialogScript.h"
#include "engine/store/Storage.h"
#include "game/board/ChooseButtonUI.h"
#include "game/board/LevelEditorFieldUI.h"
#include "scenes/EditorScenes.h"

namespace hexfall::boardtest {
namespace {

// The LevelEditor scene as authored, resized per test, with a scripted file dialog.
class LevelEditorTest : public BoardTest {
protected:
    // The dialog script and the editor scenes must be in place before OpenEditor loads the scene
    // by name.
    void SetUp() override {
        BoardTest::SetUp();
        script = InstallScriptedFileDialog();
        scenes::RegisterEditorScenes();
    }

    // The scene is loaded with its authored size, so the new width and height take effect only
    // through InitGrid. The frames stepped before and after let the scene start and the rebuilt
    // grid settle before a test reads it.
    LevelEditorFieldUI& OpenEditor(int width, int height) {
        app().world().LoadSceneNow(scenes::kLevelEditorScene);
        Step(1);
        LevelEditorFieldUI* e = LevelEditorFieldUI::Instance();
        e->width = width;
        e->height = height;
        e->InitGrid();
        Step(1);
        editor = e;
        return *e;
    }

    // The cell in (row from the top, column from the left).
    GridUI& Cell(int row, int column) const {
        // The list runs opposite to reading order, so the index is counted back from its end. In a
        // 2x2 grid, Cell(0, 0) is entry 3 and Cell(1, 1) is entry 0. Nothing checks the range: row
        // and column must lie inside the grid, and the grid must not be empty.
        const auto& cells = editor->Cells();
        return *cells[cells.size() - 1 - static_cast<size_t>(row * editor->width + column)];
    }

    // The brush setters take a position in the palette, not an enum value, so the colour is looked
    // up here. A missing entry fails the test but still returns 0, which lets the test run on.
    int ColourIndex(BallColor c) const {
        for (size_t i = 0; i < editor->BallImage().size(); ++i)
            if (editor->BallImage()[i]->BallColor() == c) return static_cast<int>(i);
        ADD_FAILURE() << "no palette entry for colour " << static_cast<int>(c);
        return 0;
    }
    int TypeIndex(BallType t) const {
        for (size_t i = 0; i < editor->CoverImage().size(); ++i)
            if (editor->CoverImage()[i]->BallType() == t) return static_cast<int>(i);
        ADD_FAILURE() << "no palette entry for kind " << static_cast<int>(t);
        return 0;
    }
    // Kind goes first and colour second, so a colour that the kind cannot carry is requested while
    // that kind is already chosen.
    void Brush(BallType t, BallColor c) {
        editor->SetCurrentBallType(TypeIndex(t));
        editor->SetCurrentBallColor(ColourIndex(c));
    }
    // Paints the 2x2 example: red normal top left, blue web bottom left, the rest empty.
    void PaintExample() {
        Brush(BallType::Normal, BallColor::Red);
        Cell(0, 0).SelectBall();
        Brush(BallType::Web, BallColor::Blue);
        Cell(1, 0).SelectBall();
    }
    std::string Picture() const { return editor->GridText(); }
    // A file that cannot be read yields a visible marker, so a comparison fails with a readable
    // message instead of an access to an empty optional.
    static std::string Read(const std::string& path) { return Storage::ReadFile(path).value_or("<missing>"); }
    std::string PathIn(const std::string& name) const { return dataDir() + "/" + name; }

    std::shared_ptr<FileDialogScript> script;
    // Null until OpenEditor has run. It does not own the editor, so it must not be used once the
    // editor object is destroyed.
    LevelEditorFieldUI* editor = nullptr;
};

TEST_F(LevelEditorTest, SavesTheTwoByTwoExampleAndLoadsItBack) {
    OpenEditor(2, 2);
    PaintExample();
    const std::string path = PathIn("two.txt");
    // With an answer waiting, the dialog replies within the SaveGrid call, so the file can be read
    // on the next line without stepping a frame.
    script->QueueAnswer(path);
    editor->SaveGrid();
    EXPECT_EQ(Read(path), "ReNo-ZR\nBlWe-ZR\n");
    EXPECT_TRUE(logs.Contains("Grid saved successfully!"));
    ASSERT_EQ(script->asked().size(), 1u);
    EXPECT_EQ(script->asked()[0].kind, FileDialogScript::Kind::Save);
    EXPECT_EQ(script->asked()[0].request.title, "Save File");

    // The grid is emptied first, so the picture after the load can only have come from the file.
    editor->ResetGrid();
    EXPECT_EQ(Picture(), "ZR-ZR\nZR-ZR\n");
    script->QueueAnswer(path);
    editor->LoadFile();
    EXPECT_EQ(script->asked().back().kind, FileDialogScript::Kind::Open);
    EXPECT_EQ(script->asked().back().request.title, "Open File");
    EXPECT_EQ(editor->levelAsset, "ReNo-ZR\nBlWe-ZR\n");
    EXPECT_EQ(Picture(), "ReNo-ZR\nBlWe-ZR\n");
    // The cells are checked as well as the text, since the picture alone would not show a wrong
    // kind or colour that happened to print alike.
    EXPECT_EQ(Cell(1, 0).BallType(), BallType::Web);
    EXPECT_EQ(Cell(1, 0).BallColor(), BallColor::Blue);
    EXPECT_FALSE(Cell(0, 1).HasBall());
    EXPECT_TRUE(logs.Contains("Red Normal (GridUI(Clone))"));
    EXPECT_TRUE(logs.Contains("Blue Web (GridUI(Clone))"));
}

TEST_F(LevelEditorTest, RowsAreWrittenTopFirstLeftToRight) {
    OpenEditor(3, 2);
    Brush(BallType::Normal, BallColor::Green);
    Cell(0, 2).SelectBall();
    Brush(BallType::Grass, BallColor::Cyan);
    Cell(1, 1).SelectBall();
    // Cell(0, 2) is the third piece of the first line and Cell(1, 1) the second of the next. A
    // flipped row order or a mirrored column would change this text.
    EXPECT_EQ(Picture(), "ZR-ZR-GrNo\nZR-CyGr-ZR\n");
}

TEST_F(LevelEditorTest, BrushesPaintKindThenColourAndNoneNormalErases) {
    OpenEditor(2, 1);
    GridUI& cell = Cell(0, 0);

    Brush(BallType::Bomb, BallColor::Red);  // a kind without colour takes the brush back to None
    EXPECT_EQ(editor->CurrentBallColor(), BallColor::None);
    cell.SelectBall();
    EXPECT_EQ(cell.BallColor(), BallColor::None);
    EXPECT_EQ(Picture(), "NoBo-ZR\n");
    // Just one of the three images shows at a time: the cover for a special kind, the ball for a
    // normal one, and the cell image when the cell is empty.
    EXPECT_TRUE(cell.Cover->gameObject().activeInHierarchy());
    EXPECT_FALSE(cell.Ball->gameObject().activeInHierarchy());
    EXPECT_FALSE(cell.cellImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(cell.gameObject().activeInHierarchy());  // painting never hides the cell itself

    Brush(BallType::Normal, BallColor::Red);  // over the bomb: a red normal ball in one click
    cell.SelectBall();
    EXPECT_EQ(Picture(), "ReNo-ZR\n");
    EXPECT_EQ(editor->SelectedCell(), &cell);
    EXPECT_TRUE(cell.Ball->gameObject().activeInHierarchy());
    EXPECT_FALSE(cell.Cover->gameObject().activeInHierarchy());
    ASSERT_NE(cell.Ball->sprite(), nullptr);
    // The sprite must be the palette entry's own, so the pointers are compared.
    EXPECT_EQ(cell.Ball->sprite(),
              editor->BallImage()[static_cast<size_t>(ColourIndex(BallColor::Red))]->Sprite());

    Brush(BallType::Normal, BallColor::None);
    cell.SelectBall();
    EXPECT_FALSE(cell.HasBall());
    EXPECT_TRUE(cell.cellImage->gameObject().activeInHierarchy());
    EXPECT_EQ(Picture(), "ZR-ZR\n");

    // The two-letter painters act on the selected cell.
    editor->SetBallType("We");
    // The cell was erased just above but is still the selected one, so setting kind and colour
    // fills it again without a click.
    editor->SetBallColor("Pi");
    EXPECT_EQ(Picture(), "PiWe-ZR\n");
    // On a filled cell this empties it and also puts its kind back to Normal, so the web does not
    // linger under the empty look.
    cell.ChangeHaveBall();
    EXPECT_EQ(Picture(), "ZR-ZR\n");
    EXPECT_EQ(cell.BallType(), BallType::Normal);
}

TEST_F(LevelEditorTest, PaletteButtonsChooseTheBrushAndShowIt) {
    OpenEditor(2, 1);
    Transform* colours = editor->ballButtonSpawn.get();
    ASSERT_EQ(colours->children().size(), editor->BallImage().size());
    ASSERT_EQ(editor->typeButtonSpawn->children().size(), editor->CoverImage().size());
    // Every colour, None first, and every kind can be painted.
    EXPECT_EQ(editor->BallImage().size(), 9u);
    EXPECT_EQ(editor->BallImage()[0]->BallColor(), BallColor::None);
    EXPECT_EQ(editor->CoverImage().size(), 10u);
    // The button is found by its label, so the test does not depend on palette order. If no label
    // matched, nothing would be clicked and the colour check after the loop would fail.
    for (Transform* child : colours->children()) {
        auto* button = child->gameObject().GetComponent<ChooseButtonUI>();
        if (button->text->text() != "Violet") continue;
        button->btn->onClick.Invoke();
    }
    EXPECT_EQ(editor->CurrentBallColor(), BallColor::Violet);
    EXPECT_EQ(editor->currentBallText->text(), "Vi");
    // No kind was chosen, so the ball comes out as Normal, the brush's starting kind.
    Cell(0, 1).SelectBall();
    EXPECT_EQ(Picture(), "ZR-ViNo\n");
}

TEST_F(LevelEditorTest, TypedHeightRebuildsTheGridWithinBounds) {
    OpenEditor(3, 2);
    struct Case {
        const char* typed;
        int rows;
        const char* warning;  // part of the warning expected, or nullptr
    };
    // Text that is not a number gives 0 rows, and numbers outside the range are clamped to the
    // nearer end. The last entry does not fit a 32-bit int and must still end at the maximum
    // rather than wrap. The cases run on one editor, so each starts from the grid the one before
    // it left.
    const Case cases[] = {{"4", 4, nullptr},
                          {"abc", 0, "Height 'abc' is not a whole number"},
                          {"", 0, "is not a whole number"},
                          {"-3", 0, "outside 0..99"},
                          {"500", LevelEditorFieldUI::kMaxHeight, "outside 0..99"},
                          {"99999999999", LevelEditorFieldUI::kMaxHeight, "outside 0..99"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        Brush(BallType::Normal, BallColor::Red);
        // Three of the cases leave no rows, and Cell(0, 0) on an empty list would index out of
        // bounds. Otherwise a ball is painted so that the rebuild has something to clear.
        if (!editor->Cells().empty()) Cell(0, 0).SelectBall();
        logs.Clear();
        editor->currentInputField->setText(k.typed);
        editor->UpdateGrid();
        Step(1);
        EXPECT_EQ(editor->height, k.rows);
        EXPECT_EQ(editor->Cells().size(), static_cast<size_t>(k.rows * 3));
        // The input field is rewritten with the height actually used, so typing 500 leaves the
        // maximum in the box.
        EXPECT_EQ(editor->currentInputField->text(), std::to_string(k.rows));
        for (const Ref<GridUI>& cell : editor->Cells()) EXPECT_FALSE(cell->HasBall());
        // A null warning is tested before find, which needs a real string.
        bool warned = false;
        for (const auto& line : logs.lines())
            warned |=
                line.type == LogType::Warning && k.warning && line.text.find(k.warning) != std::string::npos;
        EXPECT_EQ(warned, k.warning != nullptr);
    }
    // The old cells are gone from the grid object, not just from the list.
    EXPECT_EQ(editor->hexGrid->children().size(), static_cast<size_t>(LevelEditorFieldUI::kMaxHeight * 3));
}

TEST_F(LevelEditorTest, CancelledDialogsWarnAndChangeNothing) {
    OpenEditor(2, 2);
    PaintExample();
    // An empty optional is the dialog's cancel answer, unlike having no answer queued, which
    // leaves the request pending.
    script->QueueAnswer(std::nullopt);
    editor->SaveGrid();
    EXPECT_TRUE(logs.Contains("No save path selected."));
    EXPECT_FALSE(logs.Contains("Grid saved successfully!"));

    script->QueueAnswer(std::nullopt);
    editor->LoadFile();
    EXPECT_TRUE(logs.Contains("No file selected."));
    EXPECT_EQ(Picture(), "ReNo-ZR\nBlWe-ZR\n");  // the grid is erased only once a file was chosen

    // Without any dialog backend the request reports cancel with its own line.
    SetFileDialogFactory(nullptr);
    editor = &OpenEditor(2, 2);
    // Opening the editor may log lines of its own, and the comparison below covers the whole log,
    // order included.
    logs.Clear();
    editor->LoadFile();
    EXPECT_EQ(logs.Texts(),
              (std::vector<std::string>{"No file dialog on this platform: \"Open File\" cancelled",
                                        "No file selected."}));
}

TEST_F(LevelEditorTest, AFailedWriteIsReportedAndKeepsTheGrid) {
    OpenEditor(2, 2);
    PaintExample();
    // The parent folder does not exist, so the write has to fail.
    const std::string path = PathIn("no-such-folder/level.txt");
    script->QueueAnswer(path);
    editor->SaveGrid();
    bool failed = false;
    // A position of 0 from rfind means the line starts with this prefix; what follows it is left
    // open.
    for (const auto& line : logs.lines())
        failed |= line.type == LogType::Error && line.text.rfind("Failed to save grid: ", 0) == 0;
    EXPECT_TRUE(failed);
    EXPECT_FALSE(logs.Contains("Grid saved successfully!"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Picture(), "ReNo-ZR\nBlWe-ZR\n");
}

TEST_F(LevelEditorTest, LoadStopsAtAPieceThatDoesNotFit) {
    OpenEditor(2, 2);
    struct Case {
        const char* text;
        const char* picture;  // what the grid shows after the load
        const char* error;    // part of the error expected, or nullptr
    };
    // Pieces are counted from 0 and fill the grid in reading order; those before the bad one stay
    // painted. Dash and newline both separate, so in "ReNo-GrNo-\n" piece 2 is the empty text
    // between them, while a newline ending the last row adds no piece. "R-ReNo" fails at once and
    // leaves an empty grid. An unknown colour code is no error: XxNo becomes a normal ball with
    // colour None.
    const Case cases[] = {
        {"ReNo-ZR\nBlWe-ZR\n", "ReNo-ZR\nBlWe-ZR\n", nullptr},
        {"ReNo-GrNo-YeNo-PiNo-CyNo", "ReNo-GrNo\nYeNo-PiNo\n", "more pieces than the 4 cells"},
        {"ReNo--GrNo", "ReNo-ZR\nZR-ZR\n", "piece 1 '' is shorter than two characters"},
        {"ReNo-GrNo-\n", "ReNo-GrNo\nZR-ZR\n", "piece 2 '' is shorter"},
        {"ReNo\n\nGrNo", "ReNo-ZR\nZR-ZR\n", "piece 1 '' is shorter"},
        {"R-ReNo", "ZR-ZR\nZR-ZR\n", "piece 0 'R' is shorter"},
        {"ZR-XxNo", "ZR-NoNo\nZR-ZR\n", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const std::string path = PathIn("case.txt");
        ASSERT_TRUE(Storage::WriteFileAtomic(path, k.text));
        logs.Clear();
        script->QueueAnswer(path);
        editor->LoadFile();
        EXPECT_EQ(Picture(), k.picture);
        bool errored = false;
        for (const auto& line : logs.lines())
            errored |= line.type == LogType::Error && k.error && line.text.find(k.error) != std::string::npos;
        EXPECT_EQ(errored, k.error != nullptr);
    }

    // A chosen file that cannot be read leaves the grid as it was.
    logs.Clear();
    // The picture expected below is the one the last case left, which shows that the file is read
    // before the grid is erased.
    script->QueueAnswer(PathIn("missing.txt"));
    editor->LoadFile();
    EXPECT_TRUE(logs.Contains("Cannot read level file " + PathIn("missing.txt") + ": the grid is kept"));
    EXPECT_EQ(Picture(), "ZR-NoNo\nZR-ZR\n");
}

TEST_F(LevelEditorTest, AnAnswerArrivingAfterTheEditorClosedIsDropped) {
    OpenEditor(2, 2);
    PaintExample();
    editor->SaveGrid();  // no answer queued: the dialog stays open
    ASSERT_EQ(script->PendingCount(), 1u);
    // The object goes away during the next step, so the answer below arrives when the editor no
    // longer exists.
    Destroy(editor->gameObject());
    Step(1);
    logs.Clear();
    // True means that a request was still waiting. Its answer must then do nothing: no log line
    // and no file.
    EXPECT_TRUE(script->AnswerPending(PathIn("late.txt")));
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(PathIn("late.txt")));
}

TEST_F(LevelEditorTest, APaintedLevelPlaysOnTheGameField) {
    const int width = scenes::BoardConfig::Load().gridWidth;
    OpenEditor(width, 3);
    EXPECT_EQ(width, 11);  // the editor paints the board's width
    Brush(BallType::Normal, BallColor::Red);
    for (int c = 0; c < width; ++c) Cell(0, c).SelectBall();
    Brush(BallType::Web, BallColor::Blue);
    Cell(1, 3).SelectBall();
    Brush(BallType::Rock, BallColor::None);
    Cell(2, 10).SelectBall();
    const std::string path = PathIn("painted.txt");
    script->QueueAnswer(path);
    editor->SaveGrid();
    ASSERT_TRUE(logs.Contains("Grid saved successfully!"));

    // The game reads the file with its own parser into a field of the same width.
    LevelField& field = MakeField(width, 3);
    // The editor's rows count from the top and the field's from the bottom, and BallAt takes the
    // column first. In three rows, Cell(0, c) becomes BallAt(c, 2), Cell(1, 3) becomes BallAt(3,
    // 1) and Cell(2, 10) becomes BallAt(10, 0).
    field.SpawnBallMapFromText({"painted", Read(path)});
    // A full top row plus the web and the rock: 11 + 2 = 13 balls, so empty pieces must not spawn
    // any.
    EXPECT_EQ(field.BallsOnField().size(), static_cast<size_t>(width + 2));
    for (int c = 0; c < width; ++c) {
        ASSERT_NE(BallAt(c, 2), nullptr);
        EXPECT_EQ(BallAt(c, 2)->color, BallColor::Red);
        EXPECT_TRUE(BallAt(c, 2)->isFirstLineBall);
    }
    ASSERT_NE(BallAt(3, 1), nullptr);
    EXPECT_EQ(BallAt(3, 1)->color, BallColor::Blue);
    EXPECT_EQ(BallAt(3, 1)->ballType, BallType::Web);
    ASSERT_NE(BallAt(10, 0), nullptr);
    EXPECT_EQ(BallAt(10, 0)->ballType, BallType::Rock);
    EXPECT_EQ(BallAt(10, 0)->color, BallColor::None);
    EXPECT_EQ(BallAt(0, 0), nullptr);
}

}  // namespace
}  // namespace hexfall::boardtest
