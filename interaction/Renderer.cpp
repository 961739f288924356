/*
 * Keeps count of who uses which embedded image and shared text, and supplies defaults for what a
 * host may leave out. Taking and releasing mostly just move counters; ApplyTextureUsage then
 * brings the host in line with them, so a caller changes its counts first and applies once. Texts
 * are fetched by identifier and passed to the host's creating function for their kind. Cursor
 * changes can be held back and settled together when the queue closes.
 */
#include <Orvanto/interaction/Renderer.h>

#include <utility>

namespace Orvanto {
namespace {

constexpr int textCapacity = 260;

/// A run of strings whose icons all look alike.
struct TextKind {
    StringID first;
    StringID last;
    DynamicIcon2D* (Renderer::*create)(int id);
};

// Both ends of a run belong to it. An identifier outside these runs gets no icon.
constexpr TextKind textKinds[] = {
    {ID_STR_GD_TIP_FULL_CENTER, ID_STR_GD_TIP_EXT_ZOOMRECT, &Renderer::CreateTooltipByID},
    {ID_STR_GD_HUD_LOOK_BOTTOM, ID_STR_GD_HUD_WALK_UP_DOWN, &Renderer::CreateMessageHUDByID},
    {ID_STR_GD_LBL_BALL_CENTER, ID_STR_GD_LBL_BALL_TARGET, &Renderer::CreatePivotLabelByID},
    {ID_STR_GD_LBL_CURSOR_CENTER, ID_STR_GD_LBL_CURSOR_LOOKAT, &Renderer::CreateTooltipHUDByID},
    {ID_STR_GD_LBL_MINIWHEEL_CENTER, ID_STR_GD_LBL_MINIWHEEL_ZOOM, &Renderer::CreateMiniWheelLabelByID},
    {ID_STR_3DCONNEXION_HUD_WALK_WARN, ID_STR_3DCONNEXION_HUD_FLY_WARN, &Renderer::CreateMessageHUDByID},
};

DynamicIcon2D* CreateTextIcon(Renderer& renderer, StringID id)
{
    for (const TextKind& kind : textKinds) {
        if (kind.first <= id && id <= kind.last) {
            return (renderer.*kind.create)(id);
        }
    }
    return nullptr;
}

template <typename ID, typename Usage>
void RemoveUse(std::map<ID, Usage>& usages, ID id)
{
    const auto found = usages.find(id);
    // The count stops at zero, and an identifier that was not taken gets no entry, so a surplus
    // release does no harm to later counts.
    if (found != usages.end() && found->second.uses > 0) {
        --found->second.uses;
    }
}

} // namespace

// The deleter is empty because this pointer does not own the renderer. It exists so that weak
// references expire with the renderer; locking one does not keep the renderer alive.
Renderer::Renderer() : lifetime(this, [](Renderer*) {}) {}

Renderer::~Renderer() = default;

std::weak_ptr<Renderer> Renderer::WeakReference(Renderer* renderer)
{
    return renderer ? renderer->lifetime : nullptr;
}

// Images and shared texts

void Renderer::IncrementTextureUsage(TextureID id)
{
    // ID_TEX_NONE gets no entry here, so it is not loaded, and releasing it finds nothing to count
    // down.
    if (id != ID_TEX_NONE) {
        ++textureUsage[id].uses;
    }
}

void Renderer::DecrementTextureUsage(TextureID id)
{
    RemoveUse(textureUsage, id);
}

void Renderer::WantTexture(TextureID id, bool want)
{
    // Calls are counted, not remembered per caller: wanting an image twice takes two releases.
    if (want) {
        IncrementTextureUsage(id);
    } else {
        DecrementTextureUsage(id);
    }
}

DynamicIcon2D* Renderer::GetStringTexture(StringID id)
{
    StringUsage& usage = stringUsage[id];
    if (!usage.icon) {
        // Unlike an image, a text is made at once, since the caller needs its icon now. If that
        // fails nothing is counted, and the next call tries again.
        usage.icon = CreateTextIcon(*this, id);
    }
    if (usage.icon) {
        ++usage.uses;
    }
    return usage.icon;
}

DynamicIcon2D* Renderer::ReleaseStringTexture(StringID id)
{
    // The icon stays alive until ApplyTextureUsage. If the text is taken again before then, the
    // same icon is handed out.
    RemoveUse(stringUsage, id);
    // Null lets the caller overwrite its own pointer in the same statement.
    return nullptr;
}

DynamicIcon2D* Renderer::WantStringTexture(StringID id, bool want)
{
    return want ? GetStringTexture(id) : ReleaseStringTexture(id);
}

void Renderer::ApplyTextureUsage()
{
    // What goes, goes first, so that the host has the memory for what comes.
    for (auto& [id, usage] : textureUsage) {
        if (usage.uses == 0 && usage.loaded) {
            usage.loaded = false;
            UnloadTexture(id);
        }
    }
    for (auto& [id, usage] : stringUsage) {
        if (usage.uses == 0 && usage.icon) {
            // The entry forgets the icon before the host deletes it, so the next use makes a new
            // one.
            DynamicIcon2D* icon = std::exchange(usage.icon, nullptr);
            DeleteDynamicIcon(icon);
        }
    }
    for (auto& [id, usage] : textureUsage) {
        if (usage.uses > 0 && !usage.loaded) {
            // A failed load leaves this false, so the next call tries once more.
            usage.loaded = LoadTexture(id);
        }
    }
}

// Texts by identifier

std::wstring Renderer::GetStringText(int id)
{
    wchar_t text[textCapacity] = {};
    GetString(id, text, textCapacity);
    // Ends the text even if the host filled the whole buffer, which leaves room for 259
    // characters.
    text[textCapacity - 1] = L'\0';
    return text;
}

DynamicIcon2D* Renderer::CreateTooltipByID(int id)
{
    // The temporary string lives until the call returns, so the pointer is good only during it.
    return CreateTooltip(GetStringText(id).c_str());
}

DynamicIcon2D* Renderer::CreateTooltipHUDByID(int id)
{
    return CreateTooltipHUD(GetStringText(id).c_str());
}

DynamicIcon2D* Renderer::CreateMessageHUDByID(int id)
{
    return CreateMessageHUD(GetStringText(id).c_str());
}

DynamicIcon2D* Renderer::CreatePivotLabelByID(int id)
{
    return CreatePivotLabel(GetStringText(id).c_str());
}

DynamicIcon2D* Renderer::CreateMiniWheelLabelByID(int id)
{
    return CreateMiniWheelLabel(GetStringText(id).c_str());
}

// The cursor

bool Renderer::SetCursorID(CursorID id)
{
    if (cursorQueued) {
        // Only the last request counts while the queue is open. False tells that nothing was
        // applied yet.
        queuedCursor = id;
        return false;
    }
    currentCursor = id;
    return ApplyCursor(id);
}

void Renderer::QueueSetCursorID(bool queue)
{
    // Queues do not nest: opening twice keeps the first request, and the first close ends it.
    if (queue == std::exchange(cursorQueued, queue)) {
        return;
    }
    if (queue) {
        // If no cursor is requested before the queue closes, ID_CUR_NONE becomes the current one.
        queuedCursor = ID_CUR_NONE;
    } else if (queuedCursor != currentCursor) {
        // Reached only for a real change: with A current, requests for B and then A make no call
        // to the host.
        currentCursor = queuedCursor;
        ApplyCursor(currentCursor);
    }
}

// What a host may leave out

bool Renderer::RenderGeometry(unsigned count, const float* vertices, const float* texCoords,
                              const MaterialParams* material, int)
{
    return RenderGeometry2D(count, vertices, texCoords, material);
}

bool Renderer::QueryMouseRaySceneIntersection(int, int, const Vector3& origin, const Vector3& direction, Vector3& hit)
{
    // A host without a test by pixel falls back on the ray alone.
    return QueryRaySceneIntersection(origin, direction, hit);
}

bool Renderer::QueryScreenRectRaySceneIntersection(int, int, int, int, Vector3&)
{
    return false;
}

bool Renderer::BeginMouseoverComponent(bool)
{
    return false;
}

bool Renderer::GetMouseoverComponent(Vector2, Vector3&, Vector3&)
{
    return false;
}

bool Renderer::EndMouseoverComponent()
{
    return false;
}

bool Renderer::ProjectToScreen(Vector3, Vector2&)
{
    return false;
}

} // namespace Orvanto
