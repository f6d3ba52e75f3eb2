#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "common/MessageType.h"
#include "config/TableChecksum.h"
#include "data/GamePrefs.h"
#include "data/PlayerProxy.h"
#include "data/RunSnapshot.h"
#include "data/RunSnapshotFile.h"
#include "engine/backend/ImageIO.h"
#include "engine/backend/InputEvent.h"
#include "engine/backend/RgbaImage.h"
#include "engine/backend/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeInsets.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMatrix.h"
#include "game/CheckerBoard.h"
#include "game/Lattice.h"
#include "game/Piece.h"
#include "game/role/HeroAttr.h"
#include "game/role/Skill/IStrengthTarget.h"
#include "game/system/GrowupSystem.h"
#include "game/system/RefereeSystem.h"
#include "kit/GameKit.h"
#include "kit/TestConstants.h"
#include "kit/ViewQueries.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "third/EventManager.h"
#include "third/LanguageManager.h"
#include "ui/view/BattleUI.h"
#include "ui/view/UpgradeUI.h"
#include "ui/widget/UpgradeWidget.h"
#include "visual/ColorGradient.h"
#include "visual/TextGradient.h"

namespace Tezmo::screens_test {
namespace {

using kit::kLanguageFont;

// The id goes to the language manager, the tag into file names and failure messages.
struct Language {
    int id;
    const char* tag;
};
constexpr Language kLanguages[] = {{0, "zh"}, {1, "en"}, {2, "tc"}, {3, "ja"}};

// The screens the views are pictured on: the phone they were drawn for, the tall phones most
// people hold today and a tablet. The 9:16 pictures keep the gallery folder; the others go
// to a folder of their own.
// The tall phones are pictured with a status bar and a gesture bar (canvas units) that the
// controls must keep clear of.
struct Aspect {
    const char* folder;  // "" for the gallery folder itself
    const char* name;
    int width;
    int height;
    float safeTop;
    float safeBottom;
};
constexpr Aspect kAspects[] = {{"", "9x16", 540, 960, 0, 0},
                               {"9x19.5", "9x19_5", 540, 1170, 132, 100},
                               {"9x21", "9x21", 540, 1260, 132, 100},
                               {"3x4", "3x4", 720, 960, 0, 0}};

// The pictures of one language in the order of the contact sheet.
constexpr const char* kSheetOrder[] = {
    "LoadingUI",      "MainUI",        "MainUI_continue",  "MainUI_abandon",
    "UpgradeUI_list", "UpgradeUI_buy", "SettingUI_home",   "NewBeeUI",
    "WaitUI",         "BattleUI",      "SettingUI_battle", "GrowupUI",
    "SkipUI",         "ReliveUI",      "BattleResultUI",   "TextGradient"};

constexpr float kSlack = 1.0f;          // canvas units a block may pass its rectangle by (rounding)
constexpr float kTouching = 2.0f;       // overlaps thinner than this are two blocks touching
constexpr float kButtonMargin = 28.0f;  // canvas units a button's label keeps from its sides

// A rectangle on the canvas, y growing downwards from the top-left corner (as CanvasRect).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    // Each side of o may stick out by kSlack, so rounding alone does not count as leaving the box.
    bool Contains(const Box& o) const {
        return o.x >= x - kSlack && o.y >= y - kSlack && o.Right() <= Right() + kSlack &&
               o.Bottom() <= Bottom() + kSlack;
    }
    Box Intersect(const Box& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        // Boxes that do not meet get size 0 instead of a negative one. Spans 0 to 10 and 20 to 30
        // give l = 20 and r = 10, so the width is 0.
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
};

// A local rectangle (lower-left corner, y up) of `rect`'s space as the canvas sees it.
Box OnCanvas(const engine::RectTransform& rect, engine::Vector2 lo, engine::Vector2 size) {
    const engine::UiMatrix m = rect.CanvasMatrix();
    const engine::Vector2 corners[4] = {m.Apply(lo), m.Apply({lo.x + size.x, lo.y}),
                                        m.Apply({lo.x + size.x, lo.y + size.y}),
                                        m.Apply({lo.x, lo.y + size.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const engine::Vector2 canvas = engine::Canvas::CurrentSize();
    return {minX + canvas.x * 0.5f, canvas.y * 0.5f - maxY, maxX - minX, maxY - minY};
}

Box RectOnCanvas(const engine::RectTransform& rect) {
    return OnCanvas(rect, rect.localMin(), rect.size());
}

std::string PathOf(const engine::GameObject& node, const engine::GameObject& root) {
    std::string path = node.name();
    // Climbs to the root but leaves its name out, so a close button in a panel reads as
    // "panel/close".
    for (const engine::GameObject* up = node.parent(); up && up != &root; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// A graphic a viewer sees: its node on, the graphic enabled and not faded out.
bool Seen(const engine::Graphic& graphic) {
    const engine::GameObject& node = graphic.gameObject();
    if (!node.activeInHierarchy() || !graphic.enabled()) return false;
    // Both limits lie near three percent, as 8 of 255 is about 0.03. Below that a graphic cannot
    // be made out and its label is not judged.
    return graphic.color().a > 8 && engine::CanvasGroup::AlphaAt(node) > 0.03f;
}

// The rectangle a mask above `node` lets through, or the whole canvas.
Box Window(const engine::GameObject& node) {
    const engine::Vector2 canvas = engine::Canvas::CurrentSize();
    Box window{0, 0, canvas.x, canvas.y};
    for (const engine::GameObject* up = node.parent(); up; up = up->parent()) {
        if (up->GetComponent<engine::RectMask2D>())
            window = window.Intersect(RectOnCanvas(*up->GetComponent<engine::RectTransform>()));
    }
    return window;
}

// The graphics of a view in the order they are drawn, with where their pixels land.
struct Drawn {
    // Borrowed from the view, so an entry is valid only while that view lives.
    const engine::Graphic* graphic = nullptr;
    const engine::Text* text = nullptr;  // when the graphic is a label
    Box box;                             // the label's text block, or the graphic's rectangle
    int order = 0;
};

// A node comes before its children and they come in their stored order, which is the drawing
// order. An inactive node ends its whole branch, while a faded graphic is left out but its
// children are still visited.
void Collect(const engine::GameObject& node, std::vector<Drawn>& into) {
    if (!node.activeSelf()) return;
    if (const auto* graphic = node.GetComponent<engine::Graphic>(); graphic && Seen(*graphic)) {
        Drawn drawn{graphic, dynamic_cast<const engine::Text*>(graphic), {}, 0};
        const engine::RectTransform& rect = graphic->rectTransform();
        if (drawn.text) {
            // The block of text really laid out, not the label's rectangle, which is often much
            // larger than the words.
            const engine::RectF block = drawn.text->drawnBlock();
            drawn.box = OnCanvas(rect, {block.x, block.y}, {block.w, block.h});
        } else {
            drawn.box = RectOnCanvas(rect);
        }
        // The order equals the entry's index in the list, and VisiblyOverlap relies on that. An
        // empty label is not added, so its number goes to the next graphic.
        drawn.order = static_cast<int>(into.size());
        if (!drawn.text || !drawn.text->text().empty()) into.push_back(drawn);
    }
    for (const auto& child : node.children())
        Collect(*child, into);
}

// What is wrong with the labels of one view: blocks larger than their rectangles, blocks cut
// by the screen edge, and labels drawn over each other where nothing opaque lies between.
class LabelAudit {
public:
    // The boxes are measured once, here; an audit describes the view at that moment and must not
    // outlive it.
    explicit LabelAudit(const engine::GameObject& root) : _root(root) { Collect(root, _drawn); }

    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        std::vector<const Drawn*> labels;
        for (const Drawn& drawn : _drawn) {
            if (!drawn.text || drawn.box.w <= 0.0f) continue;
            const Box window = Window(drawn.graphic->gameObject());
            if (window.Intersect(drawn.box).w <= 0.0f) continue;  // scrolled or slid away
            if (!window.Contains(drawn.box) && !ClippedByMask(drawn)) {
                problems.push_back(Describe(drawn) + " is cut by the screen edge");
            }
            if (!window.Contains(drawn.box)) continue;
            if (!Fits(*drawn.text)) problems.push_back(Describe(drawn) + " does not fit its rect");
            if (IsOneLiner(*drawn.text) && drawn.text->drawnLineCount() > 1)
                problems.push_back(Describe(drawn) + " wraps instead of shrinking to one line");
            if (LeavesAnOrphan(*drawn.text))
                problems.push_back(Describe(drawn) + " leaves its last line nearly empty");
            if (TouchesItsButton(drawn))
                problems.push_back(Describe(drawn) + " touches its button's edge");
            labels.push_back(&drawn);
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t j = i + 1; j < labels.size(); ++j) {
                if (VisiblyOverlap(*labels[i], *labels[j]))
                    problems.push_back(Describe(*labels[i]) + " overlaps " + Describe(*labels[j]));
            }
        }
        return problems;
    }
    size_t LabelCount() const {
        return std::count_if(_drawn.begin(), _drawn.end(), [](const Drawn& d) { return d.text; });
    }

private:
    static bool Fits(const engine::Text& text) {
        const engine::RectF block = text.drawnBlock();
        const engine::Vector2 box = text.rectTransform().size();
        return block.w <= box.x + kSlack && block.h <= box.y + kSlack;
    }
    // Titles and button captions are set on one line.
    static bool IsOneLiner(const engine::Text& text) {
        const std::string& name = text.gameObject().name();
        return text.singleLine() || name == "title" || name == "caption";
    }
    // A wrapped paragraph whose last line holds a character or two, where its last paragraph
    // has more to share.
    static bool LeavesAnOrphan(const engine::Text& text) {
        if (text.drawnLineCount() < 2) return false;
        const std::string& all = text.text();
        const size_t cut = all.rfind('\n');
        const std::string last = cut == std::string::npos ? all : all.substr(cut + 1);
        const engine::TextSpan span{last, {}};
        const auto lines =
            engine::TextLayout::Break(std::span(&span, 1), 0, [](auto) { return 0; });
        if (lines.empty() ||
            engine::TextLayout::CharacterCount(lines[0]) < engine::TextLayout::kShortestLastLine)
            return false;
        return text.drawnLastLineLength() < engine::TextLayout::kShortestLastLine;
    }
    // A button's caption keeps a margin from the button's left and right sides (the labels
    // of a card sit on panels of their own).
    static bool TouchesItsButton(const Drawn& drawn) {
        const engine::GameObject* parent = drawn.graphic->gameObject().parent();
        if (drawn.graphic->gameObject().name() != "caption") return false;
        if (!parent || !parent->GetComponent<engine::Button>()) return false;
        const Box button = RectOnCanvas(*parent->GetComponent<engine::RectTransform>());
        return drawn.box.x < button.x + kButtonMargin ||
               drawn.box.Right() > button.Right() - kButtonMargin;
    }
    static bool ClippedByMask(const Drawn& drawn) {
        for (const engine::GameObject* up = drawn.graphic->gameObject().parent(); up;
             up = up->parent()) {
            if (up->GetComponent<engine::RectMask2D>()) return true;
        }
        return false;
    }
    // Two blocks cross, and no opaque graphic drawn between them covers the crossing.
    bool VisiblyOverlap(const Drawn& a, const Drawn& b) const {
        const Box cross = a.box.Intersect(b.box);
        if (cross.w <= kTouching || cross.h <= kTouching) return false;
        if (IsShadow(a, b)) return false;
        for (int k = a.order + 1; k < b.order; ++k) {
            const Drawn& between = _drawn[k];
            if (between.text || between.graphic->color().a < 250) continue;
            if (between.box.Contains(cross)) return false;
        }
        return true;
    }
    // The same words set just off themselves: a drop shadow under its label.
    static bool IsShadow(const Drawn& a, const Drawn& b) {
        if (a.text->text() != b.text->text()) return false;
        const float dx = std::abs(a.box.x - b.box.x), dy = std::abs(a.box.y - b.box.y);
        return dx <= 0.15f * a.box.w + kSlack && dy <= 0.3f * a.box.h + kSlack;
    }
    std::string Describe(const Drawn& drawn) const {
        const engine::Text& text = *drawn.text;
        const engine::RectF block = text.drawnBlock();
        const engine::Vector2 box = text.rectTransform().size();
        std::ostringstream out;
        out << "'" << PathOf(text.gameObject(), _root) << "' (\"" << text.text() << "\", size "
            << const_cast<engine::Text&>(text).effectiveFontSize() << ", " << text.drawnLineCount()
            << " line(s), block " << block.w << "x" << block.h << " in rect " << box.x << "x"
            << box.y << ")";
        return out.str();
    }

    const engine::GameObject& _root;
    std::vector<Drawn> _drawn;
};

// What is wrong with the controls of one view (its buttons and switches): a control that
// leaves the screen or reaches into the safe margins, or one that overlaps another so a
// finger cannot tell them apart. Full-screen catchers (a tap anywhere closes) are the view's
// background, not controls beside the others.
class ControlAudit {
public:
    ControlAudit(const engine::GameObject& root, float safeTop, float safeBottom) : _root(root) {
        const engine::Vector2 canvas = engine::Canvas::CurrentSize();
        _screen = {0, 0, canvas.x, canvas.y};
        _safe = {0, safeTop, canvas.x, canvas.y - safeTop - safeBottom};
        Collect(root);
    }

    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        for (const Control& control : _controls) {
            if (!_safe.Contains(control.box))
                problems.push_back(Describe(control) + " leaves the screen's safe area");
        }
        for (size_t i = 0; i < _controls.size(); ++i) {
            for (size_t j = i + 1; j < _controls.size(); ++j) {
                if (Nested(_controls[i], _controls[j])) continue;
                const Box both = _controls[i].box.Intersect(_controls[j].box);
                if (both.w > kTouching && both.h > kTouching)
                    problems.push_back(Describe(_controls[i]) + " overlaps " +
                                       Describe(_controls[j]));
            }
        }
        return problems;
    }
    size_t ControlCount() const { return _controls.size(); }

private:
    struct Control {
        const engine::GameObject* node = nullptr;
        Box box;
    };

    void Collect(const engine::GameObject& node) {
        if (!node.activeSelf()) return;
        if (IsControl(node) && engine::CanvasGroup::AlphaAt(node) > 0.03f && !UnderMask(node)) {
            const Box box = RectOnCanvas(*node.GetComponent<engine::RectTransform>());
            const bool slidAway =
                _screen.Intersect(box).w <= 0.0f || _screen.Intersect(box).h <= 0.0f;
            const bool catcher = box.w >= _screen.w - kSlack && box.h >= _screen.h - kSlack;
            if (!slidAway && !catcher) _controls.push_back({&node, box});
        }
        for (const auto& child : node.children())
            Collect(*child);
    }
    static bool IsControl(const engine::GameObject& node) {
        if (const auto* button = node.GetComponent<engine::Button>())
            return button->enabled() && button->interactable();
        if (const auto* toggle = node.GetComponent<engine::Toggle>())
            return toggle->enabled() && toggle->interactable();
        return false;
    }
    // Rows of a scroll list are cut by its mask, and are checked as the list they are in.
    static bool UnderMask(const engine::GameObject& node) {
        for (const engine::GameObject* up = node.parent(); up; up = up->parent()) {
            if (up->GetComponent<engine::RectMask2D>()) return true;
        }
        return false;
    }
    static bool Nested(const Control& a, const Control& b) {
        return IsAbove(a.node, b.node) || IsAbove(b.node, a.node);
    }
    static bool IsAbove(const engine::GameObject* up, const engine::GameObject* node) {
        for (const engine::GameObject* at = node->parent(); at; at = at->parent()) {
            if (at == up) return true;
        }
        return false;
    }
    std::string Describe(const Control& control) const {
        std::ostringstream out;
        out << "control " << PathOf(*control.node, _root) << " at (" << control.box.x << ", "
            << control.box.y << ", " << control.box.w << " x " << control.box.h << ")";
        return out.str();
    }

    const engine::GameObject& _root;
    Box _screen;
    Box _safe;
    std::vector<Control> _controls;
};

// Every view in every language, pictured for review and its labels checked.
class ViewsGallery : public ::testing::TestWithParam<Aspect>, protected kit::ViewQueries {
protected:
    void TearDown() override {
        _kit.reset();
        engine::SafeInsets::Set(0.0f, 0.0f);
        RefereeSystem::Gold = 0;
        RefereeSystem::Wave = 0;
    }

    // Valid only after BootInto; until then there is no kit to refer to.
    kit::GameKit& Kit() { return *_kit; }
    void Frames(int count) { _kit->Frames(count); }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return _kit->RunUntil(condition, seconds);
    }
    // Presses and releases the pointer at the centre of the node, as a finger would.
    void Tap(engine::GameObject* node) {
        // A failed assertion leaves this function, not its caller, which goes on without the tap.
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->activeInHierarchy()) << node->name() << " is not on screen";
        _kit->driver().TapNode(*node);
    }
    void Tap(UIType type, std::string_view path) {
        BaseUI* view = UI().GetUI(type);
        ASSERT_NE(view, nullptr) << path;
        Tap(view->gameObject().FindPath(path));
    }

    static std::filesystem::path Folder() {
        std::filesystem::path folder;
        if (const char* chosen = std::getenv("TEZMO_SCREEN_SHOTS")) {
            folder = chosen;
        } else {
            folder = std::filesystem::path(TEZMO_TEST_TOOLS_DIR).parent_path().parent_path() /
                     "artifacts" / "views";
        }
        return folder / GetParam().folder;
    }
    static std::filesystem::path FileOf(const std::string& view, const Language& language) {
        return Folder() / (view + "_" + language.tag + ".png");
    }

    void BootInto(const std::string& scene) {
        _kit.reset();
        kit::KitOptions options;
        options.startScene = scene;
        options.width = GetParam().width;
        options.height = GetParam().height;
        _kit = std::make_unique<kit::GameKit>(options);
        engine::SafeInsets::Set(GetParam().safeTop, GetParam().safeBottom);
        ASSERT_TRUE(Kit().RunUntilScene(scene, 5.0f));
    }

    // Changes the language of the running game; callers then run some frames, so the picture shows
    // the new texts settled.
    static void Speak(const Language& language) {
        LanguageManager::Instance().SwitchLanguage(language.id, kLanguageFont);
    }

    // Pictures the screen as `view` and checks the labels of the view of `type`.
    void Picture(UIType type, const std::string& view, const Language& language) {
        const auto file = FileOf(view, language);
        std::filesystem::create_directories(file.parent_path());
        Kit().app().CaptureNextFrame(file);
        Frames(1);
        EXPECT_TRUE(Kit().app().CaptureSucceeded()) << file;
        BaseUI* shown = UI().GetUI(type);
        ASSERT_NE(shown, nullptr) << view;
        EXPECT_TRUE(IsShown(type)) << view;
        const LabelAudit audit(shown->gameObject());
        // The wait view is a busy indicator alone; every other view has something to read.
        if (type != UIType::WaitUI) {
            EXPECT_GT(audit.LabelCount(), 0u) << view << " shows no label";
        }
        for (const std::string& problem : audit.Problems())
            ADD_FAILURE() << view << " [" << language.tag << "]: " << problem;
        const ControlAudit controls(shown->gameObject(), GetParam().safeTop, GetParam().safeBottom);
        for (const std::string& problem : controls.Problems())
            ADD_FAILURE() << view << " [" << language.tag << "] on " << GetParam().name << ": "
                          << problem;
    }

    void Sheet(const Language& language) {
        constexpr int kColumns = 7;
        constexpr int kShrink = 3;
        std::vector<engine::RgbaImage> pictures;
        for (const char* view : kSheetOrder) {
            auto picture = engine::ImageIO::LoadPngPixels(FileOf(view, language));
            // A missing picture ends this sheet, since the layout needs all of them.
            ASSERT_TRUE(picture.has_value()) << view;
            pictures.push_back(std::move(*picture));
        }
        // The cell size comes from the first picture, and Shrink reads that many pixels from each
        // one, so they must all be at least that large. Leftover pixels at the right and bottom
        // are dropped.
        const int cellW = pictures.front().width / kShrink;
        const int cellH = pictures.front().height / kShrink;
        // Rounds up to whole rows: 13 pictures in 7 columns give (13 + 6) / 7 = 2.
        const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
        constexpr int kGap = 6;
        engine::RgbaImage sheet;
        // One gap more than there are columns, so both outer edges get one as well.
        sheet.width = kColumns * (cellW + kGap) + kGap;
        sheet.height = rows * (cellH + kGap) + kGap;
        // Four bytes per pixel, all set to 40, alpha included. The cast comes first so that the
        // product is computed as size_t.
        sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 40);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Picture 8 lands in column 1 of row 1, so its left edge is 6 + (cellW + 6).
            const int left = kGap + static_cast<int>(i % kColumns) * (cellW + kGap);
            const int top = kGap + static_cast<int>(i / kColumns) * (cellH + kGap);
            Shrink(pictures[i], kShrink, sheet, left, top, cellW, cellH);
        }
        EXPECT_TRUE(engine::ImageIO::SavePngPixels(
            Folder() / (std::string("sheet_") + language.tag + ".png"), sheet));
    }

    // Averages kShrink x kShrink pixels of `from` into one of `into` at (left, top).
    static void Shrink(const engine::RgbaImage& from, int shrink, engine::RgbaImage& into, int left,
                       int top, int w, int h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Sums are ints because nine values of up to 255 reach 2295, far beyond a byte.
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < shrink; ++dy) {
                    for (int dx = 0; dx < shrink; ++dx) {
                        const engine::Color c = from.At(x * shrink + dx, y * shrink + dy);
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    }
                }
                // Rows are stored one after another, so the row counts full sheet widths before
                // the column is added.
                const size_t at =
                    (static_cast<size_t>(top + y) * into.width + static_cast<size_t>(left + x)) * 4;
                for (int k = 0; k < 4; ++k)
                    into.pixels[at + k] = static_cast<uint8_t>(sum[k] / (shrink * shrink));
            }
        }
    }

    // The loading screen, while its bar fills.
    void LoadingViews() {
        // The loading screen has to stay up for the whole pass: 10 frames, then 4 + 1 for each of
        // four languages, 30 in all. Picture fails if it closes earlier.
        BootInto("loading");
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::LoadingUI); }, 1.0f));
        Frames(10);
        for (const Language& language : kLanguages) {
            Speak(language);
            Frames(4);
            Picture(UIType::LoadingUI, "LoadingUI", language);
        }
    }

    // A run that closing the game interrupted at wave 7 with 250 gold, as the battle keeps it.
    static void KeepInterruptedRun() {
        RunSnapshot run;
        run.serial = GamePrefs::Get(PrefKeys::LastBankedRun) + 1;
        run.tables = TableChecksum::OfPlayTables();
        run.wave = 7;
        run.round = 1;
        run.gold = 250;
        run.hero.row = RefereeSystem::HeroRow;
        run.hero.col = RefereeSystem::HeroCol;
        run.hero.attr = {120, 200, 20, 2, 1.5f, 0.05f};
        run.bricks.assign(RunSnapshot::Rows * RunSnapshot::Cols, 1);
        run.bricks[RefereeSystem::HeroRow * RunSnapshot::Cols + RefereeSystem::HeroCol] =
            RunSnapshot::NoBrick;
        run.random = "1";
        ASSERT_TRUE(RunSnapshotFile::Write(run));
    }

    // The home screen offering to continue that run, and the question before it is abandoned.
    void ContinueViews(const Language& language) {
        ASSERT_NO_FATAL_FAILURE(KeepInterruptedRun());
        UI().OpenUI(UIType::MainUI);
        Frames(30);
        Picture(UIType::MainUI, "MainUI_continue", language);
        Tap(UIType::MainUI, "abandon");
        Frames(20);
        Picture(UIType::MainUI, "MainUI_abandon", language);
        Tap(UIType::MainUI, "confirm/panel/keep");
        Frames(10);
        RunSnapshotFile::Remove();
        UI().OpenUI(UIType::MainUI);
        Frames(10);
    }

    // The home screen and what the player opens from it.
    void HomeViews() {
        BootInto("main");
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::MainUI); }, 2.0f));
        Player().HistoryWave(17);
        Player().Coin(1234);
        Player().UpgradeId(4);
        for (const Language& language : kLanguages) {
            Speak(language);
            UI().OpenUI(UIType::MainUI);
            Frames(30);
            Picture(UIType::MainUI, "MainUI", language);
            ASSERT_NO_FATAL_FAILURE(ContinueViews(language));

            Tap(UIType::MainUI, "top/setting");
            Frames(30);
            Picture(UIType::SettingUI, "SettingUI_home", language);
            UI().HideUI(UIType::SettingUI);
            Frames(20);

            Tap(UIType::MainUI, "upgrade");
            ASSERT_TRUE(RunUntil([] { return Upgrade()._lastWidget != nullptr; }, 1.0f));
            Frames(60);  // the scroll and the pop-in settle
            Picture(UIType::UpgradeUI, "UpgradeUI_buy", language);
            Tap(&Upgrade()._lastWidget->_selectedButton->gameObject());
            Frames(30);
            Picture(UIType::UpgradeUI, "UpgradeUI_list", language);

            UI().OpenUI(UIType::MainUI);
            Frames(20);
            UI().OpenUI(UIType::NewBeeUI);
            Frames(30);
            Picture(UIType::NewBeeUI, "NewBeeUI", language);
            UI().HideUI(UIType::NewBeeUI);
            Frames(10);

            // As the ad service opens it while a video loads.
            UI().OpenUI(UIType::WaitUI, {std::any(true), std::any(true)});
            Frames(20);
            Picture(UIType::WaitUI, "WaitUI", language);
            UI().HideUI(UIType::WaitUI);
            Frames(10);
        }
    }

    // The battle screen with its dialogs, opened with what the battle passes them.
    void BattleViews() {
        BootInto("game");
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::BattleUI); }, 3.0f));
        ASSERT_TRUE(RunUntil([] { return BoardIsFilled(); }, 5.0f));
        RunUntil([] { return IsShown(UIType::NewBeeUI); }, 1.0f);
        if (IsShown(UIType::NewBeeUI)) UI().HideUI(UIType::NewBeeUI);
        ASSERT_TRUE(RunUntil([] { return !Referee() || Referee()->Round() == 1; }, 10.0f));
        Frames(20);
        GrowupSystem* growup = engine::World::Instance().FindObjectOfType<GrowupSystem>();
        ASSERT_NE(growup, nullptr);
        growup->SetStrengthLv(10, 1);
        growup->SetStrengthLv(18, 2);
        Player().HistoryWave(11);
        RefereeSystem::Wave = 12;
        RefereeSystem::Gold = 345;
        for (const Language& language : kLanguages) {
            Speak(language);
            Frames(5);
            Tap(UIType::BattleUI, "top/home");
            Frames(30);
            Picture(UIType::SettingUI, "SettingUI_battle", language);
            UI().HideUI(UIType::SettingUI);
            Frames(20);

            UI().OpenUI(UIType::GrowupUI, {std::any(std::vector<int>{10, 14, 18})});
            Frames(40);
            Picture(UIType::GrowupUI, "GrowupUI", language);
            UI().HideUI(UIType::GrowupUI);
            Frames(20);

            UI().OpenUI(UIType::SkipUI, {std::any(true), std::any(true)});
            Frames(30);
            Picture(UIType::SkipUI, "SkipUI", language);
            UI().HideUI(UIType::SkipUI);
            Frames(20);

            UI().OpenUI(UIType::ReliveUI, {std::any(true), std::any(true)});
            Frames(30);
            Picture(UIType::ReliveUI, "ReliveUI", language);
            UI().HideUI(UIType::ReliveUI);
            Frames(20);

            UI().OpenUI(UIType::BattleResultUI);
            Frames(45);
            Picture(UIType::BattleResultUI, "BattleResultUI", language);
            UI().HideUI(UIType::BattleResultUI);
            UI().OpenUI(UIType::BattleUI, {std::any(101)});
            Frames(20);
        }
        // A finger on the brick next to the hero starts a chain and slides the combo in; the
        // link input tells the screen again after each language change, as it does when the
        // chain changes.
        Lattice* cell = BrickNextToHero();
        ASSERT_NE(cell, nullptr);
        Kit().app().backend().Inject({engine::InputEvent::Type::PointerDown, ScreenOf(*cell)});
        Frames(20);
        ASSERT_TRUE(View<BattleUI>(UIType::BattleUI)->IsComboIn());
        for (const Language& language : kLanguages) {
            Speak(language);
            // Three digits first: the labels must fit the panel with them too.
            EventManager::Instance().SendMessage(MessageType::LOCAL_COMBO_UPDATE, {std::any(140)});
            Frames(20);
            Picture(UIType::BattleUI, "BattleUI_combo140", language);
            EventManager::Instance().SendMessage(MessageType::LOCAL_COMBO_UPDATE, {std::any(1)});
            Frames(20);
            Picture(UIType::BattleUI, "BattleUI", language);
        }
    }

    // The text gradient, which no view uses yet: evaluated per glyph, its inner keys, offset
    // and blends are seen on the letters.
    void GradientSamples() {
        BootInto("main");
        ASSERT_TRUE(RunUntil([] { return IsShown(UIType::MainUI); }, 2.0f));
        Speak(kLanguages[0]);
        engine::GameObject* canvas = UI().GetCanvas();
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* sheet = engine::GameObject::Create("TextGradientSamples", canvas);
        auto& area = engine::RectTransform::Of(*sheet);
        area.SetAnchors({0, 0}, {1, 1});
        area.SetSizeDelta({0, 0});
        sheet->AddComponent<engine::Image>()->SetColor({30, 24, 48, 255});
        const engine::ColorF red{1, 0.2f, 0.2f, 1}, gold{1, 0.85f, 0.2f, 1},
            green{0.3f, 1, 0.4f, 1}, blue{0.3f, 0.5f, 1, 1}, white{1, 1, 1, 1};
        struct Sample {
            const char* text;
            GradientType type;
            GradientBlend blend;
            float offset;
            ColorGradient gradient;
        };
        const Sample samples[] = {
            {"Rainbow keys", GradientType::Horizontal, GradientBlend::Override, 0.0f,
             ColorGradient({{0.0f, red}, {0.33f, gold}, {0.66f, green}, {1.0f, blue}})},
            {"Offset 0.3", GradientType::Horizontal, GradientBlend::Override, 0.3f,
             ColorGradient({{0.0f, red}, {1.0f, blue}})},
            {"Vertical\nsunset", GradientType::Vertical, GradientBlend::Override, 0.0f,
             ColorGradient({{0.0f, red}, {0.5f, gold}, {1.0f, white}})},
            {"<color=#FF4040FF>Multiply</color> keeps <color=#40FF40FF>mark-up</color>",
             GradientType::Horizontal, GradientBlend::Multiply, 0.0f,
             ColorGradient({{0.0f, white}, {1.0f, blue}})},
            {"<color=#FF4040FF>Add</color> brightens <color=#4060FFFF>colours</color>",
             GradientType::Horizontal, GradientBlend::Add, 0.0f,
             ColorGradient({{0.0f, {0, 0, 0, 0}}, {1.0f, {0.5f, 0.5f, 0, 0}}})},
            {"强化渐变文字", GradientType::Horizontal, GradientBlend::Override, 0.0f,
             ColorGradient({{0.0f, gold}, {0.5f, red}, {1.0f, gold}})},
        };
        float y = 700.0f;
        for (const Sample& sample : samples) {
            engine::GameObject* node = engine::GameObject::Create("sample", sheet);
            auto& rect = engine::RectTransform::Of(*node);
            rect.SetAnchoredPosition({0, y});
            rect.SetSize({960, 200});
            auto* text = node->AddComponent<engine::Text>();
            text->SetFont(LanguageManager::Instance().CurrentFont());
            text->SetFontSize(84);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            text->SetColor({255, 255, 255, 255});
            text->SetText(sample.text);
            auto* gradient = node->AddComponent<TextGradient>();
            gradient->SetGradientType(sample.type);
            gradient->SetBlendMode(sample.blend);
            gradient->SetOffset(sample.offset);
            gradient->SetEffectGradient(sample.gradient);
            y -= 280.0f;
        }
        Frames(3);
        const auto file = FileOf("TextGradient", kLanguages[0]);
        for (const Language& language : kLanguages) {
            const auto each = FileOf("TextGradient", language);
            std::filesystem::create_directories(each.parent_path());
            Kit().app().CaptureNextFrame(each);
            Frames(1);
            EXPECT_TRUE(Kit().app().CaptureSucceeded()) << each;
        }
        EXPECT_TRUE(std::filesystem::exists(file));
        engine::GameObject::DestroyImmediate(sheet);
    }

    static UpgradeUI& Upgrade() { return *View<UpgradeUI>(UIType::UpgradeUI); }
    static RefereeSystem* Referee() {
        // The cast gives null in every scene but the battle, so this can be asked at any time.
        auto* scene =
            dynamic_cast<GameScene*>(GameFacade::Instance().TzSceneManager().Scene().get());
        return scene ? scene->Referee() : nullptr;
    }
    static CheckerBoard* Board() {
        return engine::World::Instance().FindObjectOfType<CheckerBoard>();
    }
    static bool BoardIsFilled() {
        CheckerBoard* board = Board();
        // A single cell, (10, 6), stands for the whole board. With no board or no such cell the
        // answer is false, so the wait simply goes on.
        Lattice* last = board ? board->GetLattice(10, 6) : nullptr;
        return last && last->Peek();
    }
    // A brick next to the hero's first cell at (10, 3), where a chain may start.
    static Lattice* BrickNextToHero() {
        // Direct neighbours are tried before the diagonal ones, and the first cell with a piece on
        // top is taken. Null means that none has one.
        const int cells[][2] = {{9, 3}, {10, 2}, {10, 4}, {9, 2}, {9, 4}};
        for (const auto& rc : cells) {
            Lattice* cell = Board()->GetLattice(rc[0], rc[1]);
            engine::GameObject* top = cell ? cell->Peek() : nullptr;
            if (top && top->GetComponent<Piece>()) return cell;
        }
        return nullptr;
    }
    static engine::Vector2 ScreenOf(const Lattice& cell) {
        engine::Camera* camera = GameFacade::Instance().TzCameraManager().MainCamera();
        // Goes through the main camera, because input arrives in screen positions while the cell
        // lies in the world; the depth is dropped.
        const engine::Vector3 screen = camera->WorldToScreenPoint(cell.transform().position());
        return {screen.x, screen.y};
    }

private:
    // Null until BootInto, and replaced for each scene.
    std::unique_ptr<kit::GameKit> _kit;
};

TEST_P(ViewsGallery, EveryViewInEveryLanguageShowsItsLabelsWhole) {
    ASSERT_NO_FATAL_FAILURE(LoadingViews());
    ASSERT_NO_FATAL_FAILURE(HomeViews());
    ASSERT_NO_FATAL_FAILURE(BattleViews());
    ASSERT_NO_FATAL_FAILURE(GradientSamples());
    for (const Language& language : kLanguages)
        Sheet(language);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ViewsGallery, ::testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tezmo::screens_test
