#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "kit/TestConstants.h"
#include "manager/GameFacade.h"
#include "manager/TzUIManager.h"
#include "third/EventManager.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"
#include "ui/mediator/LoadingMediator.h"
#include "ui/view/LoadingUI.h"

namespace Tezmo {
namespace {

using kit::kDelta;

// What the test views went through, in order ("Show:MainUI", ...).
std::vector<std::string> g_journal;

// A view whose type and show type come from its template; it writes its calls down.
class TestView : public BaseUI {
public:
    // Filled from the template by the registered reader, so one class can stand in for many view
    // types.
    UIType _type = UIType::MainUI;
    ShowType _show = ShowType::Normal;
    MessageData lastData;

    UIType GetUIType() const override { return _type; }
    ShowType GetShowType() const override { return _show; }
    void Init() override { Note("Init"); }
    void OnUpdate() override { Note("OnUpdate"); }
    // The note comes before the base call, so the journal gives the order in which the manager
    // called the views.
    void Show(const MessageData& data) override {
        Note("Show");
        lastData = data;
        BaseUI::Show(data);
    }
    void Hide() override {
        Note("Hide");
        BaseUI::Hide();
    }

private:
    // The object's name is read at the moment of the call. The templates are named
    // "<type>_template", so an entry such as "Init:SettingUI" also proves that the rename happened
    // before Init.
    void Note(const char* what) { g_journal.push_back(std::string(what) + ":" + name()); }
};

// Makes the component type "TestView" known to the template loader, so the JSON written by
// ViewResources can create it.
void RegisterTestView() {
    engine::ComponentRegistry::Instance().Register<TestView>(
        "TestView",
        [](TestView& view, const nlohmann::json& fields, const engine::TemplateContext&) {
            BaseUI::LoadFields(view, fields);
            // The template stores both enums as plain ints, so they are read as ints and cast
            // afterwards.
            int type = 0;
            int show = 0;
            engine::ReadField(fields, "_type", type);
            engine::ReadField(fields, "_show", show);
            view._type = static_cast<UIType>(type);
            view._show = static_cast<ShowType>(show);
        });
}

// View templates in a resource root of their own, so the game's real views stay untouched.
class ViewResources {
public:
    // The current root is saved first, because the real loading template is copied from it and the
    // destructor has to put it back.
    ViewResources()
        : _previous(engine::Paths::ResourceRoot()),
          _root(std::filesystem::temp_directory_path() /
                ("tezmo-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Prefabs/view");
        // The real template, since the mediator tests need the real LoadingUI component and not a
        // TestView.
        std::filesystem::copy_file(_previous / "Prefabs/view/LoadingUI.json",
                                   _root / "Prefabs/view/LoadingUI.json");
        for (UIType type :
             {UIType::MainUI, UIType::BattleUI, UIType::GrowupUI, UIType::SettingUI,
              UIType::BattleResultUI, UIType::NewBeeUI, UIType::SkipUI, UIType::WaitUI}) {
            WriteView(type);
        }
        // A template without a view component; UpgradeUI has no template at all.
        Write("ReliveUI", {{"name", "ReliveUI"}});
        // Switched last, when the new root already holds its templates.
        engine::Paths::SetResourceRoot(_root);
    }
    ~ViewResources() {
        // Restored before the folder is deleted, so the global root does not point at a folder
        // that has gone.
        engine::Paths::SetResourceRoot(_previous);
        std::filesystem::remove_all(_root);
    }

private:
    // The types listed here close everything else when they open; the rest open on top of what is
    // shown.
    static ShowType ShowTypeOf(UIType type) {
        switch (type) {
            case UIType::MainUI:
            case UIType::BattleUI:
            case UIType::BattleResultUI:
            case UIType::UpgradeUI:
                return ShowType::HideOther;
            default:
                return ShowType::Normal;
        }
    }
    void WriteView(UIType type) {
        const std::string name(UITypeName(type));
        // In these nested braces a list of [text, value] pairs becomes a JSON object and other
        // lists become arrays, so "components" is an array holding one object. The odd name and
        // the position 10, 20 are there for a test to see that the name is replaced and the
        // placement kept.
        Write(name, {{"name", name + "_template"},
                     {"position", {10, 20, 0}},
                     {"components",
                      {{{"type", "TestView"},
                        {"_type", static_cast<int>(type)},
                        {"_show", static_cast<int>(ShowTypeOf(type))}}}}});
    }
    void Write(const std::string& name, const nlohmann::json& document) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a view can be loaded from it.
        std::ofstream(_root / "Prefabs/view" / (name + ".json")) << document.dump();
    }

    std::filesystem::path _previous;
    std::filesystem::path _root;
};

// Holds a UI manager of its own, separate from the facade's; mediators, events and resources still
// go through the shared singletons.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        // The resource root is switched before the resource manager is released and before the
        // engine exists, so what a test loads comes from the temporary templates.
        _resources = std::make_unique<ViewResources>();
        ResourcesManager::Instance().OnRelease();
        _engine = std::make_unique<engine::Engine>();
        RegisterResourceComponents();
        RegisterTestView();
        _canvas = engine::GameObject::Create("Canvas");
        _canvas->MarkPersistent();
        EventManager::Instance().Clear();
    }
    void TearDown() override {
        // The release may still send hide messages to listeners that capture this fixture, so it
        // runs before they are cleared. Clearing them then keeps the global event manager from
        // calling into a fixture that is gone. The views also have to go while the engine still
        // exists.
        _ui.OnRelease();
        EventManager::Instance().Clear();
        _engine.reset();
        ResourcesManager::Instance().OnRelease();
        // Puts the real resource root back after the engine and the loaded resources are gone.
        _resources.reset();
        GameFacade::DestroyInstance();
    }

    void Frame() { _engine->Frame(kDelta); }
    // Writes down every "Hide" + name message of these types.
    void ListenForHides(std::initializer_list<UIType> types) {
        for (UIType type : types) {
            const std::string message = "Hide" + std::string(UITypeName(type));
            // The message is captured by value because it has to outlive this loop, while the
            // fixture is captured by pointer and must outlive the listener.
            EventManager::Instance().AddListener(
                message,
                MessageEvent([this, message](const MessageData&) { _sent.push_back(message); }));
        }
    }
    // Gives null when the view was not made, and also for LoadingUI, which is not a TestView.
    TestView* View(UIType type) const { return dynamic_cast<TestView*>(_ui.GetUI(type)); }
    // Keeps the manager's order, so comparing the result checks opening order as well as
    // membership.
    std::vector<UIType> ShownTypes() const {
        std::vector<UIType> types;
        for (BaseUI* view : _ui.GetShowUIs())
            types.push_back(view->GetUIType());
        return types;
    }
    // Matches whole journal lines, for example "Hide:MainUI".
    static size_t Count(const std::string& line) {
        return static_cast<size_t>(std::count(g_journal.begin(), g_journal.end(), line));
    }

    std::unique_ptr<ViewResources> _resources;
    std::unique_ptr<engine::Engine> _engine;
    engine::GameObject* _canvas = nullptr;
    TzUIManager _ui;
    std::vector<std::string> _sent;
};

TEST_F(UIManagerTest, AViewIsMadeUnderTheCanvasNamedAfterItsTypeWithItsLocalPlacement) {
    // The two values arrive unchanged as the message data of the view's Show.
    _ui.OpenUI(UIType::SettingUI, {std::any(true), std::any(false)});
    TestView* view = View(UIType::SettingUI);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(_ui.GetCanvas(), _canvas);
    EXPECT_EQ(view->gameObject().parent(), _canvas);
    EXPECT_EQ(view->gameObject().name(), "SettingUI");
    // The template's position is kept as a local one under the canvas.
    EXPECT_EQ(view->transform().localPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_TRUE(view->gameObject().activeSelf());
    ASSERT_EQ(view->lastData.size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>(view->lastData[0]));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"Init:SettingUI", "Show:SettingUI"}));
}

TEST_F(UIManagerTest, HideOtherHidesEveryShownViewThenShowsItselfAlone) {
    _ui.OpenUI(UIType::BattleUI);
    _ui.OpenUI(UIType::SettingUI);
    _ui.OpenUI(UIType::WaitUI);
    ASSERT_EQ(ShownTypes(),
              (std::vector<UIType>{UIType::BattleUI, UIType::SettingUI, UIType::WaitUI}));
    // The new view's own type is listened for too, so the check on the messages also proves that
    // it is not hidden on its own opening.
    ListenForHides({UIType::BattleUI, UIType::SettingUI, UIType::WaitUI, UIType::BattleResultUI});
    g_journal.clear();

    _ui.OpenUI(UIType::BattleResultUI);
    // The new view is made first, then the shown ones are hidden, then it shows.
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"Init:BattleResultUI", "Hide:BattleUI", "Hide:SettingUI",
                                        "Hide:WaitUI", "Show:BattleResultUI"}));
    EXPECT_EQ(_sent, (std::vector<std::string>{"HideBattleUI", "HideSettingUI", "HideWaitUI"}));
    EXPECT_EQ(ShownTypes(), (std::vector<UIType>{UIType::BattleResultUI}));

    // Without a Put clip a hide finishes in the next frame, so the active flags are only worth
    // checking after one.
    Frame();
    EXPECT_FALSE(View(UIType::BattleUI)->gameObject().activeSelf());
    EXPECT_FALSE(View(UIType::SettingUI)->gameObject().activeSelf());
    EXPECT_FALSE(View(UIType::WaitUI)->gameObject().activeSelf());
    EXPECT_TRUE(View(UIType::BattleResultUI)->gameObject().activeSelf());
}

TEST_F(UIManagerTest, ANormalViewOpensOverWhatIsShownAndIsDrawnOnTop) {
    _ui.OpenUI(UIType::MainUI);
    _ui.OpenUI(UIType::SettingUI);
    EXPECT_EQ(ShownTypes(), (std::vector<UIType>{UIType::MainUI, UIType::SettingUI}));
    EXPECT_TRUE(View(UIType::MainUI)->gameObject().activeSelf());
    // Later siblings are drawn over earlier ones, so the last index means on top.
    EXPECT_EQ(View(UIType::SettingUI)->gameObject().GetSiblingIndex(), _canvas->childCount() - 1);
    EXPECT_EQ(Count("Hide:MainUI"), 0u);
}

TEST_F(UIManagerTest, HidingTwiceInOneFrameHidesTwiceAndAnnouncesEachCall) {
    _ui.OpenUI(UIType::MainUI);
    _ui.OpenUI(UIType::SettingUI);
    ListenForHides({UIType::SettingUI});

    _ui.HideUI(UIType::SettingUI);
    EXPECT_TRUE(View(UIType::SettingUI)->gameObject().activeSelf());  // its hide is still running
    // The first call has already taken the view off the shown list, yet its object is still
    // active, so the second call goes through and is announced again.
    _ui.HideUI(UIType::SettingUI);
    EXPECT_EQ(Count("Hide:SettingUI"), 2u);
    EXPECT_EQ(_sent, (std::vector<std::string>{"HideSettingUI", "HideSettingUI"}));
    EXPECT_EQ(ShownTypes(), (std::vector<UIType>{UIType::MainUI}));

    Frame();
    EXPECT_FALSE(View(UIType::SettingUI)->gameObject().activeSelf());
    // Once the frame has switched the object off, a further call is ignored: both counts stay at
    // 2.
    _ui.HideUI(UIType::SettingUI);
    EXPECT_EQ(Count("Hide:SettingUI"), 2u);
    EXPECT_EQ(_sent.size(), 2u);
}

TEST_F(UIManagerTest, HidingAViewNeverOpenedOrAlreadyHiddenDoesNothing) {
    // SkipUI has a template but was not opened, and UpgradeUI has no template; neither may be
    // created or announced by a hide.
    ListenForHides({UIType::SkipUI, UIType::UpgradeUI});
    _ui.HideUI(UIType::SkipUI);
    _ui.HideUI(UIType::UpgradeUI);
    _ui.HideAll();
    EXPECT_TRUE(_sent.empty());
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(UIManagerTest, AViewOpenedTwiceIsListedOnceInItsPlaceWithTheNewData) {
    _ui.OpenUI(UIType::MainUI);
    _ui.OpenUI(UIType::SettingUI, {std::any(1)});
    _ui.OpenUI(UIType::NewBeeUI);
    // Reopening a shown view has two separate effects. Its place in the shown list stays second of
    // three, but its object moves to the last sibling, so it is drawn on top of NewBeeUI.
    _ui.OpenUI(UIType::SettingUI, {std::any(2)});

    EXPECT_EQ(ShownTypes(),
              (std::vector<UIType>{UIType::MainUI, UIType::SettingUI, UIType::NewBeeUI}));
    EXPECT_EQ(Count("Init:SettingUI"), 1u);
    EXPECT_EQ(Count("Show:SettingUI"), 2u);
    // The second Show must replace the data of the first, so the value is 2 and not 1.
    EXPECT_EQ(std::any_cast<int>(View(UIType::SettingUI)->lastData.at(0)), 2);
    EXPECT_EQ(View(UIType::SettingUI)->gameObject().GetSiblingIndex(), _canvas->childCount() - 1);
}

TEST_F(UIManagerTest, AHiddenViewIsKeptAndShownAgainWithoutANewInit) {
    _ui.OpenUI(UIType::SkipUI);
    TestView* first = View(UIType::SkipUI);
    _ui.HideUI(UIType::SkipUI);
    Frame();
    // The same pointer comes back, so a hidden view is kept for reuse, though it no longer counts
    // as shown.
    EXPECT_EQ(_ui.GetUI(UIType::SkipUI), first);
    EXPECT_TRUE(_ui.GetShowUIs().empty());

    _ui.OpenUI(UIType::SkipUI);
    EXPECT_EQ(View(UIType::SkipUI), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(Count("Init:SkipUI"), 1u);
}

TEST_F(UIManagerTest, OnUpdateReachesTheShownViewsInOpeningOrder) {
    _ui.OpenUI(UIType::GrowupUI);
    _ui.OpenUI(UIType::WaitUI);
    _ui.OpenUI(UIType::SkipUI);
    // No frame runs after this, so WaitUI's object is still active. It gets no update because the
    // manager goes by the shown list, not by the active flag.
    _ui.HideUI(UIType::WaitUI);
    g_journal.clear();
    _ui.OnUpdate();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"OnUpdate:GrowupUI", "OnUpdate:SkipUI"}));
}

TEST_F(UIManagerTest, ReleaseDestroysTheViewsAndTheirMediatorsAndTheNextOpenStartsAfresh) {
    auto& mvc = GameFacade::Instance().TzMvcFacade();
    _ui.OpenUI(UIType::LoadingUI);
    ASSERT_TRUE(mvc.HasMediator("LoadingUI"));
    const auto oldMediator = mvc.RetrieveMediator("LoadingUI");
    _ui.OpenUI(UIType::MainUI);
    // Follows the view past the release, so the test can see its object really destroyed and not
    // just forgotten by the manager.
    engine::Ref<BaseUI> oldMain(_ui.GetUI(UIType::MainUI));
    Frame();  // the loading view, hidden by the main view, has gone
    ListenForHides({UIType::MainUI, UIType::LoadingUI});

    _ui.OnRelease();
    EXPECT_EQ(_sent, (std::vector<std::string>{"HideMainUI"}));  // LoadingUI was hidden already
    EXPECT_EQ(_ui.GetUI(UIType::MainUI), nullptr);
    EXPECT_EQ(_ui.GetUI(UIType::LoadingUI), nullptr);
    EXPECT_TRUE(_ui.GetShowUIs().empty());
    EXPECT_FALSE(mvc.HasMediator("LoadingUI"));
    // Destruction is completed at the end of a frame, so the reference is checked only after one.
    // The canvas is not the manager's to destroy and is still found.
    Frame();
    EXPECT_FALSE(oldMain);
    EXPECT_EQ(_ui.GetCanvas(), _canvas);

    _ui.OpenUI(UIType::MainUI);
    ASSERT_NE(_ui.GetUI(UIType::MainUI), nullptr);
    // One Init from before the release and one from after it: the view was made again, not reused.
    EXPECT_EQ(Count("Init:MainUI"), 2u);
    _ui.OpenUI(UIType::LoadingUI);
    const auto newMediator = mvc.RetrieveMediator("LoadingUI");
    ASSERT_NE(newMediator, nullptr);
    // A mediator kept from before would still be tied to the destroyed loading view.
    EXPECT_NE(newMediator, oldMediator);
}

TEST_F(UIManagerTest, TheViewGetsItsMediatorOnFirstOpen) {
    _ui.OpenUI(UIType::LoadingUI);
    auto mediator =
        GameFacade::Instance().TzMvcFacade().RetrieveMediatorAs<LoadingMediator>("LoadingUI");
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->GetMediatorName(), "LoadingUI");
    EXPECT_EQ(mediator->View(), _ui.GetUI(UIType::LoadingUI));
    // Opening the same view again must not replace the mediator that is already registered.
    _ui.OpenUI(UIType::LoadingUI);
    EXPECT_EQ(GameFacade::Instance().TzMvcFacade().RetrieveMediator("LoadingUI"), mediator);
}

TEST_F(UIManagerTest, AMissingTemplateOrViewComponentOpensNothing) {
    _ui.OpenUI(UIType::MainUI);
    // Compared at the end, so that a failed open leaves no stray object under the canvas.
    const size_t children = _canvas->childCount();
    engine::LogCapture log;

    // Three ways to fail: no template, a template without a view component, and a type number that
    // no template was written for.
    _ui.OpenUI(UIType::UpgradeUI);
    _ui.OpenUI(UIType::ReliveUI);
    _ui.OpenUI(static_cast<UIType>(42));
    // Gives an object made from the ReliveUI template the frame it may need to be destroyed before
    // the children are counted.
    Frame();
    EXPECT_EQ(_ui.GetUI(UIType::UpgradeUI), nullptr);
    EXPECT_EQ(_ui.GetUI(UIType::ReliveUI), nullptr);
    // A failed open must leave the views that are already shown alone.
    EXPECT_EQ(ShownTypes(), (std::vector<UIType>{UIType::MainUI}));
    EXPECT_EQ(_canvas->childCount(), children);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "view/UpgradeUI"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "view/ReliveUI"));
}

TEST_F(UIManagerTest, WithoutACanvasOneIsMadeThatOutlivesSceneSwitches) {
    // Removes the fixture's canvas at once, so the manager has to log the loss and build its own.
    // The fixture's pointer must not be used after this.
    engine::GameObject::DestroyImmediate(_canvas);
    engine::LogCapture log;
    _ui.OpenUI(UIType::MainUI);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, ">>>>> canvas is null"));
    engine::GameObject* canvas = _ui.GetCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name(), "Canvas");
    EXPECT_TRUE(canvas->IsPersistent());
    EXPECT_EQ(_ui.GetUI(UIType::MainUI)->gameObject().parent(), canvas);

    // Destroys what is not persistent, as a scene switch does. The view survives because it hangs
    // under the persistent canvas.
    engine::World::Instance().DestroySceneObjects();
    EXPECT_NE(_ui.GetUI(UIType::MainUI), nullptr);
}

TEST_F(UIManagerTest, AViewDestroyedBehindTheManagersBackIsMadeAnew) {
    _ui.OpenUI(UIType::LoadingUI);
    const auto oldMediator = GameFacade::Instance().TzMvcFacade().RetrieveMediator("LoadingUI");
    // Skips the manager entirely, so it has to notice the dead view by itself; the shown list is
    // already empty in the next line.
    engine::GameObject::DestroyImmediate(&_ui.GetUI(UIType::LoadingUI)->gameObject());
    EXPECT_TRUE(_ui.GetShowUIs().empty());

    _ui.OpenUI(UIType::LoadingUI);
    ASSERT_NE(_ui.GetUI(UIType::LoadingUI), nullptr);
    EXPECT_EQ(_ui.GetShowUIs().size(), 1u);
    auto mediator =
        GameFacade::Instance().TzMvcFacade().RetrieveMediatorAs<LoadingMediator>("LoadingUI");
    ASSERT_NE(mediator, nullptr);
    // The mediator of the dead view must be replaced as well, and the new one bound to the new
    // view.
    EXPECT_NE(mediator, oldMediator);
    EXPECT_EQ(mediator->View(), _ui.GetUI(UIType::LoadingUI));
}

}  // namespace
}  // namespace Tezmo
