/*
 * Gives window tests a set of small recording windows, the templates they are built from and a
 * fixture that opens them through the real UIManager. The classes enter the registry once per
 * process, while the templates are registered anew with each test's engine; the two meet through
 * the path that TestPath builds. Hooks of the windows and traced notifications end up in one
 * journal, in the order they happen. The windows reach it through a static pointer, which is set
 * in SetUp and cleared in TearDown.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameFacade.h"
#include "support/SharedLayouts.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace merrowin::test {

// A window that writes down its hooks; built with a content root and a mask unless asked not to.
class RecordingWindow : public UIWindowBase {
public:
    // Static because the UIManager creates the windows, so a test has no chance to hand them a
    // journal. While it is null, Note drops the entry.
    static inline std::vector<std::string>* journal = nullptr;
    int inits = 0;
    // Runs at the end of OnOpen, after the hook has been noted, so the journal shows the call even
    // when this throws. Left empty it does nothing.
    std::function<void()> onOpenThrows;
    void Note(const std::string& what) {
        // The class name is the one given to the registry, so an entry reads
        // "Vantorel.UI.PopA:OnOpen".
        if (journal) journal->push_back(UIClassName + ":" + what);
    }

protected:
    void OnBind() override {
        // Both lookups may find nothing, as with PlainP's empty template; the field is then left
        // alone and the window has nothing to animate.
        if (engine::Transform* root = GetTransform().Find("root")) uiRoot = &root->GetGameObject();
        if (engine::Transform* mask = GetTransform().Find("bgMask"))
            bgMask = mask->GetGameObject().GetComponent<engine::Image>();
    }

public:
    void OnInit() override {
        ++inits;
        Note("OnInit");
    }
    void OnOpen() override {
        Note("OnOpen");
        if (onOpenThrows) onOpenThrows();
    }
    void OnClose() override { Note("OnClose"); }
    // Notes just the number of arguments: a refresh with {1, 2} gives "OnRefresh2".
    void OnRefresh(const UIArgs& args) override { Note("OnRefresh" + std::to_string(args.size())); }
};
// Distinct classes, each registered once under its own name.
class PopA : public RecordingWindow {
public:
    // Set in the constructor, so the type is known before any hook of the window runs.
    PopA() { uiType = UIType::PopUp; }
};
class PopB : public RecordingWindow {
public:
    PopB() { uiType = UIType::PopUp; }
};
class BarT : public RecordingWindow {
public:
    BarT() { uiType = UIType::TopBar; }
};
class UpperU : public RecordingWindow {
public:
    UpperU() { uiType = UIType::Upper; }
};
class NormalN : public RecordingWindow {};
class PlainP : public RecordingWindow {}; // no content root, no mask
class FullF : public RecordingWindow {
public:
    FullF() { fullScreen = true; }
};
// Names its parts that a notch moves.
class NotchN : public RecordingWindow {
protected:
    void OnBind() override {
        // The lookups are dereferenced unchecked, so the template must hold all three children.
        // This override also replaces the recording one, so uiRoot and bgMask are not looked up
        // here.
        topRectTrans = &GetTransform().Find("top")->GetGameObject();
        midRectTrans = &GetTransform().Find("mid")->GetGameObject();
        rootRectTrans = &GetTransform().Find("root")->GetGameObject();
    }
};

// Counts its registrations, so a test sees whether a second one was made.
class PopAMediator : public engine::Mediator {
public:
    static inline int made = 0;
    explicit PopAMediator(PopA& window) : engine::Mediator("PopAMediator", &window) { ++made; }
};

// Registry and template must use the same path or a window finds no template; going through this
// helper keeps them equal. "PopA" gives "Assets/Game/GameRes/Prefabs/UI/Test/PopA.prefab".
inline std::string TestPath(const char* name) {
    return std::string("Assets/Game/GameRes/Prefabs/UI/Test/") + name + ".prefab";
}

// The test windows join the game's registry once; their templates join each test's engine.
inline void RegisterTestWindows() {
    // A function's static is initialised on the first call only, so later tests skip the lambda
    // and no class is added twice.
    static const bool registered = [] {
        UIWindowRegistry& registry = UIWindowRegistry::Instance();
        registry.Add<PopA>("Vantorel.UI.PopA", TestPath("PopA"));
        registry.AddMediator<PopAMediator, PopA>("Vantorel.UI.PopAMediator");
        registry.Add<PopB>("Vantorel.UI.PopB", TestPath("PopB"));
        registry.Add<BarT>("Vantorel.UI.BarT", TestPath("BarT"));
        registry.Add<UpperU>("Vantorel.UI.UpperU", TestPath("UpperU"));
        registry.Add<NormalN>("Vantorel.UI.NormalN", TestPath("NormalN"));
        registry.Add<PlainP>("Vantorel.UI.PlainP", TestPath("PlainP"));
        registry.Add<FullF>("Vantorel.UI.FullF", TestPath("FullF"));
        registry.Add<NotchN>("Vantorel.UI.NotchN", TestPath("NotchN"));
        return true;
    }();
    (void)registered;
}

class UIWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestWindows();
        RegisterSharedLayouts(engine.GetPrefabs());
        // PlainP and NotchN are left out because they get templates of their own below.
        for (const char* name :
             {"PopA", "PopB", "BarT", "UpperU", "NormalN", "FullF"})
            engine.GetPrefabs().Register(TestPath(name), [](engine::GameObject& root) {
                engine::GameObject& mask = engine::GameObject::Create("bgMask", &root.GetTransform());
                mask.AddComponent<engine::Image>();
                engine::GameObject& content = engine::GameObject::Create("root", &root.GetTransform());
                content.AddComponent<engine::Image>();
            });
        engine.GetPrefabs().Register(TestPath("PlainP"), [](engine::GameObject&) {});
        engine.GetPrefabs().Register(TestPath("NotchN"), [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            for (const char* part : {"top", "mid", "root"}) {
                auto& rect = engine::GameObject::Create(part, &root.GetTransform())
                                 .AddComponent<engine::RectTransform>();
                rect.SetAnchors({0, 0}, {1, 1});
                rect.SetOffsets({0, 0}, {0, 0});
                // With anchors stretched over the parent and zero offsets, moving the anchored
                // position to 40 takes both y offsets to 40 as well. That is the starting value
                // the notch test counts from.
                rect.SetAnchoredPosition({0, 40});
            }
        });
        GameFacade::SetNotificationTrace([this](const engine::INotification& n) {
            if (n.GetName() == "open.ui") journal.push_back("open.ui");
            if (n.GetName() == "close.ui") {
                const auto* body = n.BodyAs<std::string>();
                // A body that is missing or not a string is written as "?", so it shows up in a
                // comparison instead of being read through null.
                journal.push_back("close.ui " + (body ? *body : std::string("?")));
            }
        });
        PopAMediator::made = 0;
        RecordingWindow::journal = &journal;
    }
    void TearDown() override {
        // The trace captures this fixture, so it must not stay installed once the fixture is gone.
        GameFacade::SetNotificationTrace(nullptr);
        RecordingWindow::journal = nullptr;
    }

    // Animation is off by default, so the window is open when the call returns and no frames need
    // stepping.
    template <class T> T* Open(bool anim = false, UICallBack callback = {}) {
        return UIManager::Instance().OpenUIWindow<T>(callback, anim);
    }
    int Order(const UIWindowBase* ui) const {
        return ui->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder;
    }

    // Declared before the journal and so destroyed after it. Windows going down with the engine
    // would write to a dead journal if TearDown had not cleared the pointer.
    engine::TestEngine engine;
    std::vector<std::string> journal;
};

} // namespace merrowin::test
