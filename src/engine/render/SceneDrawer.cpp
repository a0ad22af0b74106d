/*
 * Draws the scene once a frame: walks the object tree, gathers the enabled drawables into runs of
 * equal sorting, orders the runs, and writes them for each camera into a draw list that the
 * backend renders. Work of the last frame is reused at several levels: the whole list, the runs of
 * an unchanged window (an object whose canvas overrides sorting), an unchanged subtree in a
 * changed window, and the commands of one unchanged graphic. The transforms' change stamps decide
 * most of this. An optional check draws the frame again from scratch and reports the first
 * difference.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCheck.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>

namespace merrowin::engine {

namespace {

std::vector<SceneDrawer*>& Drawers() {
    static std::vector<SceneDrawer*> drawers;
    return drawers;
}

} // namespace

// Registers the frame drawing with the engine's Draw phase and makes the backend the current text
// measurer. The draw check is on from the start only when its environment setting is exactly "1".
SceneDrawer::SceneDrawer(Engine& engine, RenderBackend& backend)
    : mEngine(engine), mBackend(backend),
      mHook(engine.AddSystem(EnginePhase::Draw, [this] { DrawFrame(); })) {
    TextMetrics::Install(&backend);
    Drawers().push_back(this);
    const char* check = std::getenv(DRAW_CHECK_SETTING);
    mCheck = check && std::string_view(check) == "1";
}

SceneDrawer::~SceneDrawer() {
    std::erase(Drawers(), this);
    // Another drawer may have installed its backend since; that one stays.
    if (&TextMetrics::Current() == &mBackend) TextMetrics::Install(nullptr);
}

// Searches from the newest back, so with two drawers on one engine the later one is found; null
// when the engine has none.
SceneDrawer* SceneDrawer::Of(const Engine& engine) {
    const auto& drawers = Drawers();
    for (auto drawer = drawers.rbegin(); drawer != drawers.rend(); ++drawer)
        if (&(*drawer)->mEngine == &engine) return *drawer;
    return nullptr;
}

// A layer's rank is its position in mSortingLayers, lower drawn first. An unknown name is warned
// about once and takes the rank of the default layer, or 0 when that isn't listed either.
std::size_t SceneDrawer::LayerRank(const std::string& name) {
    const auto rank = [this](std::string_view layer) {
        return static_cast<std::size_t>(std::find(mSortingLayers.begin(), mSortingLayers.end(), layer) -
                                        mSortingLayers.begin());
    };
    const std::size_t found = rank(name);
    if (found < mSortingLayers.size()) return found;
    if (mUnknownLayers.insert(name).second)
        Log::Warning("sorting layer \"" + name + "\" is not one of the sorting layers; drawn on \"" +
                     Drawable::DEFAULT_SORTING_LAYER + "\"");
    const std::size_t fallback = rank(Drawable::DEFAULT_SORTING_LAYER);
    return fallback < mSortingLayers.size() ? fallback : 0;
}

// Gathers an object and what lies under it, and returns whether the subtree is plain, meaning that
// SkipKept may later copy it as one block. Inside an open window it also leaves nodes in the
// innermost one, in pre-order: with A holding B and C, the nodes are A, B, C, and A's `end` is one
// past C. An inactive object adds nothing and counts as plain.
bool SceneDrawer::Collect(const GameObject& object, const Inherited& inherited) {
    if (!object.ActiveInHierarchy()) return true;
    if (mOpen.empty()) return Visit(object, inherited);
    const std::size_t segmentAt = mOpen.size() - 1;
    const std::uint64_t stamp = object.GetTransform().SubtreeStamp();
    if (SkipKept(mOpen.back(), object, stamp, inherited)) return true;
    std::vector<Segment::Node>& nodes = mOpen.back().segment.nodes;
    const std::size_t node = nodes.size();
    nodes.push_back({&object, stamp, inherited.above, inherited.alpha, inherited.blocksRaycasts});
    const std::size_t entriesBefore = mEntryCount;
    bool plain = Visit(object, inherited);
    // Looked up again by index: Visit may have grown mOpen and the node list, which would leave
    // earlier references dangling.
    OpenSegment& open = mOpen[segmentAt];
    Segment::Node& made = open.segment.nodes[node];
    made.end = static_cast<std::uint32_t>(open.segment.nodes.size());
    made.count = static_cast<std::uint32_t>(mEntryCount - entriesBefore);
    if (plain && made.count) {
        // A plain subtree's entries share one sorting, so they went to one run.
        const Run& run = *mRuns.back();
        made.run = static_cast<std::uint32_t>(mRuns.size() - 1 - open.firstRun);
        made.first = static_cast<std::uint32_t>(run.entries.size() - made.count);
    }
    made.plain = plain;
    return plain;
}

// Tries to copy an unchanged plain subtree from the last collection of the same window instead of
// visiting it. The kept nodes are walked in step with the tree, keptNode being where the next
// object is expected. True means the entries and nodes were added and the caller is done; false
// leaves the object to be visited.
bool SceneDrawer::SkipKept(OpenSegment& open, const GameObject& object, std::uint64_t stamp,
                           const Inherited& inherited) {
    if (!open.kept || !open.inStep) return false;
    const std::vector<Segment::Node>& was = open.kept->nodes;
    // With kept siblings A at node 0 (end 3) and B at node 3, a walk that meets B while expecting
    // A jumps to 3. One missing sibling is bridged this way, not two in a row.
    std::size_t at = open.keptNode;
    // The sibling before it gone or hidden: its subtree is passed over.
    if (at < was.size() && was[at].object != &object && was[at].end < was.size() &&
        was[was[at].end].object == &object)
        at = was[at].end;
    if (at >= was.size() || was[at].object != &object) {
        open.inStep = false; // the tree changed shape here: the entries are looked up one by one
        return false;
    }
    const Segment::Node& root = was[at];
    if (!root.plain || root.run >= open.kept->runs.size() ||
        root.first + root.count > open.kept->runs[root.run]->entries.size() || root.subtree != stamp ||
        root.above != inherited.above || root.alpha != inherited.alpha ||
        root.blocksRaycasts != inherited.blocksRaycasts) {
        // The object is visited, and its first child is expected at the next node, so unchanged
        // parts below it can still be copied.
        open.keptNode = at + 1;
        return false;
    }
    // Nothing in the subtree changed: the same entries again, each drawn as it was.
    std::size_t first = 0;
    if (root.count) {
        if (mRunClosed || mRuns.back()->sorting != inherited.sorting) StartRun(inherited.sorting);
        const Run& from = *open.kept->runs[root.run];
        std::vector<Entry>& entries = mRuns.back()->entries;
        first = entries.size();
        for (std::size_t i = root.first; i < root.first + root.count; ++i) {
            Entry& entry = entries.emplace_back(from.entries[i]);
            entry.sorting = inherited.sorting;
            entry.mask = inherited.mask;
            entry.kept = &from;
            entry.keptIndex = static_cast<std::uint32_t>(i);
        }
        mEntryCount += root.count;
        open.keptRun = root.run;
        open.keptEntry = root.first + root.count;
    }
    std::vector<Segment::Node>& nodes = open.segment.nodes;
    const std::size_t base = nodes.size();
    const auto run = static_cast<std::uint32_t>(mRuns.size() - 1 - open.firstRun);
    // Node numbers shift to their new place: a subtree kept at nodes 10 to 13 (end 14) and now
    // starting at 6 ends at 14 - 10 + 6 = 10. Entry positions shift the same way, from root.first
    // to first.
    for (std::size_t n = at; n < root.end; ++n) {
        Segment::Node& copy = nodes.emplace_back(was[n]);
        copy.end = static_cast<std::uint32_t>(copy.end - at + base);
        if (copy.count) {
            copy.run = run;
            copy.first = static_cast<std::uint32_t>(copy.first - root.first + first);
        }
    }
    open.keptNode = root.end;
    return true;
}

// Handles one object in a fixed order: canvases that open a window, then whatever shapes the
// drawing (groups, masks, sorting, raycaster), then its own drawables, then its children.
// `inherited` is a copy, so changes to it reach the object's drawables and descendants but not its
// siblings. Returns whether the subtree is plain.
bool SceneDrawer::Visit(const GameObject& object, Inherited inherited) {
    const std::size_t count = object.ComponentCount();
    // Each component's role, asked once (most objects hold a handful of components).
    constexpr std::size_t KNOWN = 8;
    ComponentRole known[KNOWN];
    const auto roleOf = [&](std::size_t i) { return i < KNOWN ? known[i] : object.ComponentAt(i)->Role(); };
    bool canvases = false, shaping = false, drawing = false;
    // Plain: nothing on it shapes or sorts what lies under it, and it draws only user-interface graphics.
    bool plain = true;
    for (std::size_t i = 0; i < count; ++i) {
        const ComponentRole role = object.ComponentAt(i)->Role();
        if (i < KNOWN) known[i] = role;
        canvases = canvases || role == ComponentRole::Canvas;
        plain = plain && role != ComponentRole::Canvas && role != ComponentRole::Camera &&
                role != ComponentRole::RectMask;
        drawing = drawing || role == ComponentRole::Drawable || role == ComponentRole::Graphic;
        shaping = shaping || (role != ComponentRole::Other && role != ComponentRole::Drawable &&
                              role != ComponentRole::Graphic && role != ComponentRole::RectTransform);
    }
    bool opened = false, bounded = false;
    for (std::size_t i = 0; canvases && i < count; ++i) {
        const Component* component = object.ComponentAt(i);
        if (roleOf(i) != ComponentRole::Canvas || !component->Enabled()) continue;
        const auto* canvas = static_cast<const Canvas*>(component);
        if (canvas->overrideSorting && !bounded) {
            // A window's runs are its own whether it is kept or not, so a drawing from scratch
            // breaks its clips where a drawing with kept windows does.
            bounded = true;
            mRunClosed = true;
        }
        if (mReusing && canvas->overrideSorting && !opened) {
            if (ReuseSegment(object, inherited)) return false;
            Segment segment;
            segment.subtree = object.GetTransform().SubtreeStamp();
            segment.above = inherited.above;
            segment.alpha = inherited.alpha;
            segment.blocksRaycasts = inherited.blocksRaycasts;
            const auto kept = mSegments.find(&object);
            if (kept != mSegments.end()) segment.nodes.reserve(kept->second.nodes.size());
            mOpen.push_back({&object,
                             mRuns.size(),
                             true,
                             std::move(segment),
                             kept != mSegments.end() ? &kept->second : nullptr,
                             0,
                             0,
                             {},
                             0,
                             true});
            mRunClosed = true;
            opened = true;
        }
        // Outer windows record the canvases nested in them too, because reusing an outer window
        // skips the visit to the inner ones.
        for (OpenSegment& open : mOpen)
            open.segment.canvases.push_back(
                {canvas, canvas->overrideSorting, canvas->sortingLayerName, canvas->sortingOrder});
    }
    // What sits on the object shapes its own drawables too: groups, masks and canvases first.
    for (std::size_t i = 0; shaping && i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = roleOf(i);
        // The graphics under a raycaster are its own, enabled or not: one turned off takes no press
        // for them, nor does any other.
        if (role == ComponentRole::GraphicRaycaster) {
            inherited.raycaster = static_cast<const GraphicRaycaster*>(component)->Id();
            continue;
        }
        if (role == ComponentRole::Other || role == ComponentRole::Drawable ||
            role == ComponentRole::Graphic || role == ComponentRole::RectTransform || !component->Enabled())
            continue;
        if (role == ComponentRole::Camera) {
            mCameras.push_back(static_cast<Camera*>(component));
            // A window reused whole isn't visited, so a camera inside it would be missing from
            // mCameras; such a window isn't kept.
            for (OpenSegment& open : mOpen)
                open.cacheable = false;
        } else if (role == ComponentRole::CanvasGroup) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            if (group->IgnoreParentGroups()) {
                inherited.alpha = group->Alpha();
                inherited.blocksRaycasts = group->BlocksRaycasts();
            } else {
                inherited.alpha *= group->Alpha();
                inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (role == ComponentRole::Canvas) {
            const auto* canvas = static_cast<const Canvas*>(component);
            if (canvas->overrideSorting) {
                inherited.hasSorting = true;
                inherited.sorting = {LayerRank(canvas->sortingLayerName), canvas->sortingOrder};
            }
        } else if (role == ComponentRole::RectMask) {
            // Masks form chains through the parent index. A parent is added before the masks under
            // it, so the chain MaskClip follows ends at -1.
            mMasks.push_back({RectTransform::Of(object.GetTransform()), inherited.mask});
            inherited.mask = static_cast<int>(mMasks.size() - 1);
        }
    }
    for (std::size_t i = 0; drawing && i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = roleOf(i);
        if ((role != ComponentRole::Drawable && role != ComponentRole::Graphic) || !component->Enabled())
            continue;
        auto* drawable = static_cast<Drawable*>(component);
        const bool ui = drawable->Space() == DrawSpace::UI;
        plain = plain && ui && role == ComponentRole::Graphic;
        // Under an overriding canvas a user-interface drawable takes the canvas's sorting and its
        // own is ignored. World drawables keep their own sorting, with alpha 1 and no mask.
        const Sorting sorting = ui && inherited.hasSorting ? inherited.sorting
                                                           : Sorting{LayerRank(drawable->SortingLayerName()),
                                                                     drawable->SortingOrder()};
        AddEntry({drawable, role == ComponentRole::Graphic ? static_cast<Graphic*>(drawable) : nullptr,
                  sorting, ui ? inherited.alpha : 1.0f, !ui || inherited.blocksRaycasts,
                  ui ? inherited.mask : -1, inherited.raycaster, object.GetTransform().SubtreeStamp(),
                  inherited.above});
    }
    const Transform& transform = object.GetTransform();
    // Raised after the object's own entries are made: their subtree stamp already covers the
    // object, while descendants learn of a change to it through `above`.
    inherited.above = std::max(inherited.above, transform.OwnStamp());
    // Collect stands before `&& plain`, so the children are gathered even once the object is known
    // not to be plain.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        plain = Collect(transform.GetChild(i)->GetGameObject(), inherited) && plain;
    if (opened) {
        OpenSegment done = std::move(mOpen.back());
        mOpen.pop_back();
        // The window's runs are those from firstRun on: the run before was closed when the window
        // opened, so none of them holds earlier entries. A window that isn't cacheable leaves no
        // segment and is collected again next frame.
        if (done.cacheable) {
            done.segment.runs.assign(mRuns.begin() + static_cast<std::ptrdiff_t>(done.firstRun), mRuns.end());
            mNextSegments[done.object] = std::move(done.segment);
        }
    }
    if (bounded) mRunClosed = true;
    return plain;
}

// Takes over the runs of a whole window from the last frame when what it was recorded with still
// matches. The segment moves on to mNextSegments, which keeps it for the next frame, and its
// canvases are added to the windows around it, as Visit would have done.
bool SceneDrawer::ReuseSegment(const GameObject& object, const Inherited& inherited) {
    const auto kept = mSegments.find(&object);
    if (kept == mSegments.end()) return false;
    Segment& segment = kept->second;
    // The stamps first: a canvas of a changed subtree may be gone.
    if (segment.subtree != object.GetTransform().SubtreeStamp() || segment.above != inherited.above ||
        segment.alpha != inherited.alpha || segment.blocksRaycasts != inherited.blocksRaycasts)
        return false;
    for (const Segment::CanvasState& state : segment.canvases) {
        const auto* canvas = static_cast<const Canvas*>(state.canvas);
        if (canvas->overrideSorting != state.overrideSorting || canvas->sortingOrder != state.order ||
            canvas->sortingLayerName != state.layer)
            return false;
    }
    // The runs are shared, not copied. Build moves their commands over whole, so the mask numbers
    // in their entries, which belong to an earlier collection, aren't read.
    mRuns.insert(mRuns.end(), segment.runs.begin(), segment.runs.end());
    for (OpenSegment& open : mOpen)
        open.segment.canvases.insert(open.segment.canvases.end(), segment.canvases.begin(),
                                     segment.canvases.end());
    mNextSegments[&object] = std::move(segment);
    mRunClosed = true;
    return true;
}

// Adds an entry to the current run, or starts a run when that one was closed or its sorting
// differs. Entries arrive in scene order, so sortings A, A, B, A make three runs, which Build puts
// in order later.
void SceneDrawer::AddEntry(Entry entry) {
    // Only images and texts say when they change; a canvas holding anything else is drawn afresh.
    if (!entry.graphic || entry.drawable->Space() != DrawSpace::UI) {
        for (OpenSegment& open : mOpen)
            open.cacheable = false;
    } else if (!mOpen.empty() && mOpen.back().kept) {
        FindKept(mOpen.back(), entry);
    }
    if (mRunClosed || mRuns.back()->sorting != entry.sorting) StartRun(entry.sorting);
    mRuns.back()->entries.push_back(entry);
    ++mEntryCount;
}

void SceneDrawer::StartRun(const Sorting& sorting) {
    auto run = std::make_shared<Run>();
    run->sorting = sorting;
    // A window collected again usually gives runs of the sizes it gave before.
    if (!mOpen.empty() && mOpen.back().kept) {
        const std::vector<std::shared_ptr<Run>>& kept = mOpen.back().kept->runs;
        const std::size_t at = mRuns.size() - mOpen.back().firstRun;
        if (at < kept.size()) run->entries.reserve(kept[at]->entries.size());
    }
    mRuns.push_back(std::move(run));
    mRunClosed = false;
}

// Links an entry to the same drawable's entry in the window as last collected, when it will draw
// the same. A cursor (keptRun, keptEntry) moves along with the new entries, so an unchanged order
// needs no search. On a miss the position is looked up by address, in a map built at the first
// miss, and the cursor goes on from there.
void SceneDrawer::FindKept(OpenSegment& open, Entry& entry) {
    const std::vector<std::shared_ptr<Run>>& runs = open.kept->runs;
    while (open.keptRun < runs.size() && open.keptEntry >= runs[open.keptRun]->entries.size()) {
        ++open.keptRun;
        open.keptEntry = 0;
    }
    if (open.keptRun >= runs.size() ||
        runs[open.keptRun]->entries[open.keptEntry].drawable != entry.drawable) {
        if (open.keptAt.empty())
            for (std::size_t run = 0; run < runs.size(); ++run)
                for (std::size_t at = 0; at < runs[run]->entries.size(); ++at)
                    open.keptAt.emplace(runs[run]->entries[at].drawable, std::pair(run, at));
        const auto found = open.keptAt.find(entry.drawable);
        if (found == open.keptAt.end()) return; // new in the canvas
        open.keptRun = found->second.first;
        open.keptEntry = found->second.second;
    }
    const Run& run = *runs[open.keptRun];
    const std::size_t at = open.keptEntry++;
    // blocksRaycasts and mask aren't compared: DrawRun reads them from the new entry even when it
    // keeps the commands.
    const Entry& was = run.entries[at];
    // Nothing on the object, under it or above it changed: it draws the same, in the same place.
    if (was.subtree == entry.subtree && was.above == entry.above && was.alpha == entry.alpha) {
        entry.kept = &run;
        entry.keptIndex = static_cast<std::uint32_t>(at);
    }
}

// The clip of a mask for the current camera, cut by the masks around it, worked out once and
// remembered until Build resets it for the next camera. A mask without a rectangle gets one
// reaching from -1e9 to 1e9, which in effect cuts nothing.
const Rect& SceneDrawer::MaskClip(int index, const OrthographicView& view) {
    const auto at = static_cast<std::size_t>(index);
    if (!mMaskClipKnown[at]) {
        const Mask& mask = mMasks[at];
        Rect clip = mask.rect ? static_cast<const RectTransform*>(mask.rect)->ScreenRect(view)
                              : Rect{-1e9f, -1e9f, 2e9f, 2e9f};
        if (mask.parent >= 0) clip = clip.Intersect(MaskClip(mask.parent, view));
        mMaskClips[at] = clip;
        mMaskClipKnown[at] = 1;
    }
    return mMaskClips[at];
}

// Builds the frame, hands its raycast targets to the input, then renders. Owners are recorded
// while the check is on, and the check reads the targets before they are moved away.
void SceneDrawer::DrawFrame() {
    std::vector<PointerInput::RaycastTarget> targets;
    mOwners = mCheck ? &mFrameOwners : nullptr;
    Build(mFrame, nullptr, &targets);
    mOwners = nullptr;
    if (mCheck) CheckFrame(targets);
    mEngine.GetInput().SetRaycastTargets(std::move(targets));
    mBackend.Render(mFrame);
}

void SceneDrawer::SetDrawCheck(bool on) {
    // What was kept before has no record of who drew it: the next frame draws afresh.
    if (on && !mCheck) {
        mSegments.clear();
        mDrawnRuns.clear();
    }
    mCheck = on;
}

// Notes which commands a drawable added, for the check. The raw address serves as an identity to
// compare, while the weak reference is what gets followed to name the drawable, which may be gone
// by then.
void SceneDrawer::Own(const Drawable& drawable, std::size_t first, std::size_t count) {
    if (count) mOwners->push_back({WeakRef<const Drawable>(&drawable), &drawable, first, count});
}

// Builds the frame a second time with nothing reused and compares it with what DrawFrame built,
// commands first, then raycast targets. It stops at the first difference, since one extra command
// shifts the ones after it. mDrawnRuns is put back afterwards: the second build clears it, and
// without it the next frame couldn't be recognised as unchanged.
void SceneDrawer::CheckFrame(const std::vector<PointerInput::RaycastTarget>& targets) {
    std::vector<std::shared_ptr<Run>> drawn = std::move(mDrawnRuns); // a fresh drawing forgets them
    std::vector<PointerInput::RaycastTarget> fresh;
    mOwners = &mCheckOwners;
    Build(mCheckList, nullptr, &fresh);
    mOwners = nullptr;
    mDrawnRuns = std::move(drawn);

    // The owner of command `at` in a list, else the first after it.
    const auto ownerAt = [](const std::vector<Owner>& owners, std::size_t at, bool orNext) -> const Owner* {
        for (const Owner& owner : owners)
            if (at < owner.first + owner.count && (orNext || owner.first <= at)) return &owner;
        return nullptr;
    };
    // A drawable drawn now, which is alive, by its address.
    const auto drawnNow = [&](const void* address) -> const Drawable* {
        for (const Owner& owner : mCheckOwners)
            if (owner.address == address) return owner.drawable.Get();
        return nullptr;
    };
    const auto commandsOf = [](const std::vector<Owner>& owners, const DrawList& list,
                               const Drawable* drawable) {
        for (const Owner& owner : owners)
            if (owner.address == drawable) return list.Commands().subspan(owner.first, owner.count);
        return std::span<const DrawCommand>{};
    };
    const auto name = [](const Drawable& drawable) {
        return ObjectPath(drawable.GetGameObject()) + " (" + drawable.TypeName() + ")";
    };

    const std::span<const DrawCommand> kept = mFrame.Commands(), now = mCheckList.Commands();
    // The first position where the lists differ. If one is the beginning of the other, as with 10
    // kept and 9 fresh commands, it is the shorter one's length, here 9.
    std::size_t at = 0;
    while (at < kept.size() && at < now.size() && SameDrawCommand(kept[at], now[at]))
        ++at;
    if (at < kept.size() || at < now.size()) {
        // Looks for a drawable to name: the fresh owner of the command, then the kept owner if it
        // was drawn again, then the next fresh owner. The last case covers a kept command whose
        // drawable is gone.
        const Owner* owner = ownerAt(mCheckOwners, at, false);
        const Drawable* drawable = owner ? owner->drawable.Get() : nullptr;
        if (!drawable)
            if (const Owner* was = ownerAt(mFrameOwners, at, false)) drawable = drawnNow(was->address);
        if (!drawable)
            if (const Owner* next = ownerAt(mCheckOwners, at, true)) drawable = next->drawable.Get();
        if (drawable) {
            ReportStale("stale drawing of " + name(*drawable) + ": kept " +
                        DescribeDrawCommands(commandsOf(mFrameOwners, mFrame, drawable)) + "; fresh " +
                        DescribeDrawCommands(commandsOf(mCheckOwners, mCheckList, drawable)));
        } else {
            const auto one = [at](std::span<const DrawCommand> list) {
                return at < list.size() ? list.subspan(at, 1) : std::span<const DrawCommand>{};
            };
            ReportStale("stale drawing at command " + std::to_string(at) + ": kept " +
                        DescribeDrawCommands(one(kept)) + "; fresh " + DescribeDrawCommands(one(now)));
        }
        return;
    }
    const auto place = [](const PointerInput::RaycastTarget* target) {
        if (!target) return std::string("none");
        const Rect& r = target->screen;
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
               " x " + std::to_string(r.height) + ") of raycaster " + std::to_string(target->raycaster);
    };
    for (std::size_t i = 0; i < std::max(targets.size(), fresh.size()); ++i) {
        const PointerInput::RaycastTarget* was = i < targets.size() ? &targets[i] : nullptr;
        const PointerInput::RaycastTarget* is = i < fresh.size() ? &fresh[i] : nullptr;
        if (was && is && was->graphic.Get() == is->graphic.Get() && was->screen == is->screen &&
            was->raycaster == is->raycaster)
            continue;
        const Graphic* graphic = is ? is->graphic.Get() : nullptr;
        if (!graphic && was) graphic = was->graphic.Get();
        const std::string who = graphic ? name(*graphic) : "a graphic gone";
        const auto of = [&](const std::vector<PointerInput::RaycastTarget>& list) {
            for (const PointerInput::RaycastTarget& target : list)
                if (graphic && target.graphic.Get() == graphic) return &target;
            return static_cast<const PointerInput::RaycastTarget*>(nullptr);
        };
        ReportStale("stale raycast target of " + who + ": kept " + place(graphic ? of(targets) : was) +
                    "; fresh " + place(graphic ? of(fresh) : is));
        return;
    }
}

void SceneDrawer::ReportStale(const std::string& line) {
    // One line per node and kind: a stale counter would otherwise report every frame it counts.
    const std::string key = line.substr(0, line.find(": kept "));
    if (mStaleSeen.insert(key).second) {
        mStale.push_back(line);
        Log::Error(line);
    }
    // Nothing kept is trusted any longer: the next frames are checked from scratch.
    mSegments.clear();
    mDrawnRuns.clear();
}

// Draws one camera into a list of its own. With `only` set, Build reuses nothing and leaves mFrame
// as it is. The kept windows survive for the next frame, but mDrawnRuns is cleared, so that frame
// can't take the unchanged-frame shortcut.
std::optional<PixelImage> SceneDrawer::Capture(const Camera& camera, const Rect& area) {
    DrawList list;
    list.SetClearColor(mFrame.ClearColor());
    Build(list, &camera, nullptr);
    return mBackend.ReadPixels(list, area);
}

// Fills `list` for the scene's cameras, or for `only`: collects runs, sorts them, then draws them
// camera by camera. Reuse applies just to the frame list with targets asked for; the check and
// Capture build from scratch. While reusing, the previous list must last until drawing is done,
// because kept commands are taken from it.
void SceneDrawer::Build(DrawList& list, const Camera* only,
                        std::vector<PointerInput::RaycastTarget>* targets) {
    UILayout::ForceUpdateCanvases();
    mReusing = only == nullptr && targets != nullptr && &list == &mFrame;
    // May run twice, so it resets whatever it fills. mRunClosed starts true to make the first
    // entry open a run: mRuns is empty then and has no back().
    const auto collect = [&] {
        mCameras.clear();
        mRuns.clear();
        mMasks.clear();
        mOpen.clear();
        mNextSegments.clear();
        mRunClosed = true;
        mEntryCount = 0;
        const Scene& scene = mEngine.GetScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            Collect(*scene.GetRoot(i), {});
        if (only) mCameras.assign(1, only);
        std::stable_sort(mCameras.begin(), mCameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    };
    collect();
    if (mReusing) {
        // What affects the drawing beyond the stamps kept with a window. The cameras are known
        // only after a collection, so one is made first and thrown away when these differ.
        Surroundings now;
        now.cameras = mCameras;
        for (const Camera* camera : mCameras)
            now.views.push_back(camera->View().WorldToScreenMatrix());
        now.metrics = &TextMetrics::Current();
        now.layers = mSortingLayers;
        if (now != mSurroundings) { // nothing kept holds: collect everything afresh
            mSurroundings = std::move(now);
            mSegments.clear();
            collect();
        }
        mSegments.swap(mNextSegments); // the last frame's stay until the drawing is done
    } else {
        mDrawnRuns.clear(); // the frame's list was not built from these
    }
    const auto drawnBefore = [](const std::shared_ptr<Run>& a, const std::shared_ptr<Run>& b) {
        if (a->sorting.rank != b->sorting.rank) return a->sorting.rank < b->sorting.rank;
        return a->sorting.order < b->sorting.order;
    };
    // Usually already in order (windows sit in the order they are drawn): no sort then.
    if (!std::is_sorted(mRuns.begin(), mRuns.end(), drawnBefore))
        std::stable_sort(mRuns.begin(), mRuns.end(), drawnBefore);

    // Nothing changed: the list and the targets of the last frame stand.
    if (mReusing && mRuns == mDrawnRuns &&
        std::all_of(mRuns.begin(), mRuns.end(), [](const auto& run) { return run->drawn; })) {
        *targets = mTargets;
        mNextSegments.clear();
        return;
    }

    std::vector<PointerInput::RaycastTarget> previousTargets;
    // `list` refers to mFrame, so after the swap it writes into the older buffer while mPrevious
    // holds the last frame's commands. The clear colour belongs to the list and has to be carried
    // across.
    if (mReusing) {
        std::swap(mFrame, mPrevious);
        mFrame.SetClearColor(mPrevious.ClearColor());
        previousTargets = std::move(mTargets);
    }
    list.Clear();
    if (mOwners) mOwners->clear();
    for (std::size_t index = 0; index < mCameras.size(); ++index) {
        const Camera& camera = *mCameras[index];
        const OrthographicView view = camera.View();
        mMaskClips.assign(mMasks.size(), Rect{});
        mMaskClipKnown.assign(mMasks.size(), 0);
        const glm::mat4 toScreen = view.WorldToScreenMatrix();
        DrawContext context{list, camera, view, mBackend};
        const std::size_t baseDepth = list.ClipDepth();
        for (const std::shared_ptr<Run>& run : mRuns) {
            const std::size_t firstCommand = list.Commands().size();
            const std::size_t firstTarget = targets ? targets->size() : 0;
            if (run->drawn && index < run->byCamera.size()) {
                // The run moves over whole and its record takes the new position. Pieces are
                // offsets from `first`, so they need no change: when a run moves from 40 to 25,
                // its piece at offset 3 goes from 43 to 28.
                Run::Drawing& drawing = run->byCamera[index];
                list.TakeFrom(mPrevious, drawing.first, drawing.count);
                if (mOwners)
                    for (std::size_t at = 0; at < drawing.pieces.size(); ++at)
                        if (drawing.pieces[at].drawn)
                            Own(*run->entries[at].drawable, firstCommand + drawing.pieces[at].offset,
                                drawing.pieces[at].count);
                const auto kept = previousTargets.begin() + static_cast<std::ptrdiff_t>(drawing.firstTarget);
                targets->insert(
                    targets->end(), std::make_move_iterator(kept),
                    std::make_move_iterator(kept + static_cast<std::ptrdiff_t>(drawing.targetCount)));
                drawing.first = firstCommand;
                drawing.firstTarget = firstTarget;
                continue;
            }
            Run::Drawing* record = nullptr;
            // One record is added per camera, in camera order, so that byCamera[index] belongs to
            // the same camera next frame.
            if (mReusing) {
                run->byCamera.push_back({firstCommand, 0, firstTarget, 0, {}});
                record = &run->byCamera.back();
            }
            DrawRun(*run, context, index, toScreen, view, targets, record);
            list.PopClipsTo(baseDepth);
            if (record) {
                record->count = list.Commands().size() - firstCommand;
                record->targetCount = targets->size() - firstTarget;
            }
        }
        list.PopClipsTo(baseDepth);
    }
    if (mReusing) {
        for (const std::shared_ptr<Run>& run : mRuns) {
            if (!run->drawn) // what its entries came from goes now
                for (Entry& entry : run->entries)
                    entry.kept = nullptr;
            run->drawn = true;
        }
        mDrawnRuns = mRuns;
        mTargets = *targets;
        mNextSegments.clear();
    }
}

// Draws a run's entries for one camera. The commands of an unchanged graphic come from the last
// frame's list, the others are drawn anew. With a record, the range and rectangle of each drawn
// graphic are stored for the next frame. Entries of the other draw space are passed over.
void SceneDrawer::DrawRun(Run& run, DrawContext& context, std::size_t index, const glm::mat4& toScreen,
                          const OrthographicView& view, std::vector<PointerInput::RaycastTarget>* targets,
                          Run::Drawing* record) {
    DrawList& list = context.list;
    const Camera& camera = context.camera;
    const std::size_t baseDepth = list.ClipDepth();
    ScreenPlacement placement;
    int activeMask = -1;
    // Kept commands next to each other in the last frame's list move over together.
    std::size_t keptFrom = 0, keptCount = 0;
    // Has to run before anything else is added to the list or its clips change, or the pending
    // commands would land too late or under the wrong clip.
    const auto moveKept = [&] {
        if (keptCount) list.TakeFrom(mPrevious, keptFrom, keptCount);
        keptCount = 0;
    };
    // One piece per entry, not drawn until marked below, so an entry that is skipped or fails
    // offers no commands to keep.
    if (record) record->pieces.assign(run.entries.size(), {});
    for (std::size_t at = 0; at < run.entries.size(); ++at) {
        const Entry& entry = run.entries[at];
        Drawable& drawable = *entry.drawable;
        if (drawable.Space() != camera.Space()) continue;
        Graphic* graphic = drawable.Space() == DrawSpace::UI ? entry.graphic : nullptr;
        // The last frame's commands of an unchanged graphic, when this camera drew it whole.
        const Run::Drawing::Piece* kept = nullptr;
        std::size_t keptFirst = 0;
        if (graphic && entry.kept && entry.kept->drawn && index < entry.kept->byCamera.size()) {
            const Run::Drawing& was = entry.kept->byCamera[index];
            if (entry.keptIndex < was.pieces.size() && was.pieces[entry.keptIndex].drawn) {
                kept = &was.pieces[entry.keptIndex];
                keptFirst = was.first + kept->offset;
            }
        }
        // Just the rectangle is set for a kept graphic: Draw isn't called for it, and the mask
        // test and the raycast target need no more.
        if (kept)
            placement.rect = kept->screen;
        else if (graphic)
            placement = graphic->PlaceOnScreen(toScreen);
        context.placement = graphic ? &placement : nullptr;
        if (entry.mask >= 0) {
            const Rect& clip = MaskClip(entry.mask, view);
            if (graphic && placement.rect.Intersect(clip).IsEmpty()) continue; // wholly outside its mask
            // The clip already includes the outer masks, so one clip at a time is enough, and
            // neighbours under the same mask share it.
            if (activeMask != entry.mask) {
                moveKept();
                list.PopClipsTo(baseDepth);
                list.PushClip(clip);
                activeMask = entry.mask;
            }
        } else if (activeMask >= 0) {
            moveKept();
            list.PopClipsTo(baseDepth);
            activeMask = -1;
        }
        bool drawn = true;
        std::size_t first = 0, count = 0;
        if (kept) {
            // Adjacent ranges grow into one move: commands 10 to 12 followed by 13 to 17 become a
            // single move of 8 from 10. A gap moves the pending ones first.
            if (keptCount && keptFrom + keptCount != keptFirst) moveKept();
            if (!keptCount) keptFrom = keptFirst;
            // Pending commands aren't in the list yet, so they count towards the position: 30 in
            // the list and 3 pending give 33.
            first = list.Commands().size() + keptCount;
            count = kept->count;
            keptCount += count;
        } else {
            moveKept();
            first = list.Commands().size();
            // If Draw throws a std::exception, the list goes back to this mark, so neither half a
            // drawing nor its clips remain. On success, clips that Draw left pushed are popped.
            const DrawList::Mark mark = list.GetMark();
            try {
                context.alpha = entry.alpha;
                drawable.Draw(context);
                list.PopClipsTo(mark.clips.size());
            } catch (const std::exception& e) {
                list.RewindTo(mark);
                drawn = false;
                if (!drawable.mFailureReported)
                    Log::Error("drawing " + drawable.TypeName() + " on \"" + drawable.GetGameObject().Name() +
                               "\" failed: " + e.what());
                drawable.mFailureReported = true;
            }
            count = list.Commands().size() - first;
        }
        // A target is the graphic's rectangle cut by the clip in force, and it is made here for
        // kept commands too. A graphic whose drawing failed gets none.
        if (drawn && targets && graphic && graphic->RaycastTarget() && entry.blocksRaycasts) {
            Rect screen = placement.rect;
            if (const auto clip = list.CurrentClip()) screen = screen.Intersect(*clip);
            targets->push_back({graphic, screen, entry.raycaster});
        }
        if (mOwners) Own(drawable, first, count);
        // The offset is counted from the run's first command, which keeps it valid when the run
        // moves within the list.
        if (record && graphic && drawn)
            record->pieces[at] = {static_cast<std::uint32_t>(first - record->first),
                                  static_cast<std::uint32_t>(count), placement.rect, true};
    }
    moveKept();
    list.PopClipsTo(baseDepth);
}

} // namespace merrowin::engine
