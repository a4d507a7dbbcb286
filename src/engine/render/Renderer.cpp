/*
 * Draws a frame with OpenGL: first the cameras that fill textures, then those on the screen, then
 * the overlays. For each camera the renderables on its layers are collected into one draw list,
 * uploaded as instances and drawn batch by batch, with its flat sheets slipped in among the
 * blended batches by distance. The draw list, the painter and the stream buffers are reused, so
 * one camera must be finished before the next begins. A pending rehearsal runs ahead of all this.
 * The constructor already needs a current OpenGL context.
 */
#include "engine/render/Renderer.h"

#include <unordered_set>

#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderable.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr int kCaptureSamples = 4;
constexpr int kTrianglesWorthAFlush = 500;
constexpr int kYardstickTextureSide = 1024;

// Set by `RehearseNextFrame` and taken back by whichever picture is drawn next, a capture
// included.
bool g_isRehearsalDue = false;

/// The "Scene" block of shaders/include/scene.glsl, in its std140 layout.
struct SceneBlock {
    Mat4 ViewProjection;
    // The layout starts a vec3 on a multiple of 16 bytes and leaves 4 free behind it, which the
    // float after each one fills: the matrix takes bytes 0 to 63, this 64 to 75 and `Seconds` 76
    // to 79. Adding or moving a single member would shift the others away from where the shader
    // reads them.
    Vec3 CameraPosition;
    float Seconds;
    Vec3 Ambient;
    float NightGlow;
    Vec3 SunColor;
    float FogStart;
    Vec3 SunDirection;
    float FogPerMetre;
    Vec3 FogColor;
    float Aspect;
};

/// The part of a framebuffer that one camera, or the overlays, draw into.
struct Area {
    GLuint Framebuffer = 0;
    Vec2 FramebufferSize;
    Rect PixelRect;
    /// Render targets are drawn upside down, because a texture's first row is its top.
    bool IsUpsideDown = false;

    /// A rectangle within the area, as OpenGL addresses it.
    glm::ivec4 Locate(const Rect& p_inner) const {
        // Cuts the rectangle to the area; one that lies outside ends up empty instead of with a
        // negative size, which OpenGL refuses. Upside down, y is counted from the other edge: in a
        // target 256 high, an inner rectangle from 0 to 64 starts at 256 - 64 = 192.
        const Vec2 min = glm::round(glm::max(p_inner.Min(), Vec2(0.0f))) + PixelRect.Min();
        const Vec2 max = glm::max(min, glm::round(glm::min(p_inner.Max(), PixelRect.Size())) + PixelRect.Min());
        return {min.x, IsUpsideDown ? FramebufferSize.y - max.y : min.y, max.x - min.x, max.y - min.y};
    }

    Rect Whole() const { return {0.0f, 0.0f, PixelRect.width, PixelRect.height}; }
    float Aspect() const { return PixelRect.width / PixelRect.height; }
};

struct Sheet {
    Drawable2D* Content;
    Drawable2D::Placement Placement;
};

Vec3 ToVec3(const Color& p_color) {
    return {p_color.r, p_color.g, p_color.b};
}

// Fog that starts at 100 and ends at 300 thickens by 1 / 200 = 0.005 a metre; the least span of
// 0.01 keeps that division finite when both distances are equal.
SceneBlock SceneOf(const Camera& p_camera, Vec3 p_cameraPosition, const Mat4& p_viewProjection, float p_aspect) {
    const RenderSettings settings = p_camera.StudioLight ? RenderSettings() : RenderSettings::Current();
    return {
        .ViewProjection = p_viewProjection,
        .CameraPosition = p_cameraPosition,
        .Seconds = Time::Now(),
        .Ambient = ToVec3(settings.AmbientLight),
        .NightGlow = settings.NightGlow,
        .SunColor = ToVec3(settings.SunColor),
        .FogStart = settings.FogStartDistance,
        .SunDirection = Normalized(settings.SunDirection),
        .FogPerMetre = 1.0f / std::max(settings.FogEndDistance - settings.FogStartDistance, 0.01f),
        .FogColor = ToVec3(settings.FogColor),
        .Aspect = p_aspect,
    };
}

void Scissor(const Area& p_area, const Rect& p_inner) {
    const glm::ivec4 box = p_area.Locate(p_inner);
    glScissor(box.x, box.y, box.z, box.w);
}

void Enter(const Area& p_area) {
    glBindFramebuffer(GL_FRAMEBUFFER, p_area.Framebuffer);
    const glm::ivec4 box = p_area.Locate(p_area.Whole());
    glViewport(box.x, box.y, box.z, box.w);
    // Clearing obeys the scissor but not the viewport, so without this a camera for half the
    // screen would wipe all of it.
    glEnable(GL_SCISSOR_TEST);
    Scissor(p_area, p_area.Whole());
}

void Clear(ClearMode p_mode, const Color& p_color) {
    if (p_mode != ClearMode::Nothing) {
        // A clear skips the depth buffer while depth writes are masked, and an earlier material
        // may have left them so.
        glDepthMask(GL_TRUE);
        glClearColor(p_color.r, p_color.g, p_color.b, p_color.a);
        glClear(GL_DEPTH_BUFFER_BIT | (p_mode == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
    }
}

/// Those that draw into textures come first, so that the screen shows this frame's picture of them.
std::vector<Handle<Camera>> CamerasInOrder() {
    std::vector<Handle<Camera>> cameras = Roster<Camera>::Members();
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& p_camera) {
        return std::pair(p_camera->Target == nullptr, p_camera->Order);
    });
    return cameras;
}

/// The flat things of one camera from back to front, or the overlays for none.
std::vector<Sheet> SheetsOf(const Camera* p_camera) {
    std::vector<Sheet> sheets;
    for (const Handle<Drawable2D>& drawable : Roster<Drawable2D>::Members()) {
        if (const Drawable2D::Placement placement = drawable->GetPlacement(); placement.Viewer.Get() == p_camera) {
            sheets.push_back({drawable.Get(), placement});
        }
    }
    // Within one order, the negated distance puts farther sheets first; overlays have no distance
    // and keep the roster's order.
    std::ranges::stable_sort(sheets, {}, [&](const Sheet& p_sheet) {
        return std::pair(p_sheet.Placement.Order, p_camera ? -p_sheet.Placement.PlaneDistance : 0.0f);
    });
    return sheets;
}

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string lowered = ToLower(name ? name : "");
    return Contains(lowered, "llvmpipe") || Contains(lowered, "softpipe") || Contains(lowered, "swiftshader");
}

}  // namespace

/// Holds the OpenGL objects, so that the renderer's header needs none of OpenGL's.
class Renderer::Frame {
public:
    explicit Frame(int p_samples);

    void Draw(int p_width, int p_height);
    Pixels Capture(int p_width, int p_height);
    void DrawYardstick(int p_width, int p_height);

    const bool IsSoftware = IsSoftwareRasteriser();
    int DrawCalls = 0;
    int Triangles = 0;

private:
    void DrawEverything(GLuint p_framebuffer, Vec2 p_size);
    void Rehearse(const Area& p_screen);
    void DrawCamera(const Camera& p_camera, const Area& p_area);
    void SetScene(const SceneBlock& p_block);
    void DrawBatch(const DrawList::Batch& p_batch, bool p_isViewMirrored);
    /// `p_depth` is in clip space; without one the sheet covers everything.
    void DrawSheet(const Sheet& p_sheet, const Area& p_area, std::optional<float> p_depth);
    void DrawPainted(const Area& p_area, std::optional<float> p_depth);

    int m_mostSamples = 0;
    int m_samples = 0;
    gl::Resources m_resources;
    gl::Buffer m_sceneBlock;
    gl::Buffer m_instances;
    gl::VertexArray m_paintedLayout;
    gl::Buffer m_paintedVertices;
    gl::Buffer m_paintedIndices;
    std::optional<gl::Framebuffer> m_multisampled;
    std::optional<gl::Framebuffer> m_resolved;
    std::shared_ptr<Material> m_plainPaint = Material::WithShader("painter_plain");
    std::shared_ptr<Material> m_texturedPaint = Material::WithShader("painter_textured");
    std::shared_ptr<Texture> m_yardstick;
    DrawList m_list;
    Painter m_painter;
};

Renderer::Frame::Frame(int p_samples) {
    glGetIntegerv(GL_MAX_SAMPLES, &m_mostSamples);
    m_samples = IsSoftware ? 0 : std::min(p_samples, m_mostSamples);
    glDisable(GL_DITHER);

    glBindVertexArray(m_paintedLayout.Name());
    // Each attribute remembers the buffer that is bound while it is set, so this must come first;
    // drawing then needs only the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_paintedVertices.Name());
    gl::PointAttribute(gl::kPosition, 2, sizeof(Vertex2D), offsetof(Vertex2D, Position));
    gl::PointAttribute(gl::kUv, 2, sizeof(Vertex2D), offsetof(Vertex2D, Uv));
    gl::PointAttribute(gl::kColor, 4, sizeof(Vertex2D), offsetof(Vertex2D, Tint));
}

void Renderer::Frame::Draw(int p_width, int p_height) {
    if (m_samples <= 1) {
        DrawEverything(0, Vec2(p_width, p_height));
        return;
    }
    if (!m_multisampled || !m_multisampled->HasSize(p_width, p_height)) {
        m_multisampled.emplace(p_width, p_height, m_samples);
        m_resolved.emplace(p_width, p_height, 0);
    }
    DrawEverything(m_multisampled->Name(), Vec2(p_width, p_height));
    // Samples resolve only into the very same format, which the window's need not be.
    m_multisampled->CopyTo(m_resolved->Name(), p_width, p_height);
    m_resolved->CopyTo(0, p_width, p_height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Uses framebuffers of its own, so that a picture of another size leaves the window's alone, and
// asks for multisampling even on a software rasteriser.
Pixels Renderer::Frame::Capture(int p_width, int p_height) {
    const gl::Framebuffer multisampled(p_width, p_height, std::min(kCaptureSamples, m_mostSamples));
    const gl::Framebuffer resolved(p_width, p_height, 0);
    DrawEverything(multisampled.Name(), Vec2(p_width, p_height));
    multisampled.CopyTo(resolved.Name(), p_width, p_height);

    Pixels picture = Pixels::Blank(p_width, p_height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Name());
    const std::size_t rowBytes = static_cast<std::size_t>(p_width) * picture.BytesPerPixel();
    for (int row = 0; row < p_height; ++row) {
        // OpenGL counts rows from the bottom, `Pixels` from the top, so in a picture 100 high row
        // 0 is read from 99.
        glReadPixels(0, p_height - 1 - row, p_width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.Bytes[row * rowBytes]);
    }
    // A window shows every pixel as opaque, whatever the shaders left in its alpha.
    for (std::size_t alpha = 3; alpha < picture.Bytes.size(); alpha += 4) {
        picture.Bytes[alpha] = 255;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Renderer::Frame::DrawYardstick(int p_width, int p_height) {
    if (!m_yardstick) {
        m_yardstick = std::make_shared<Texture>(kYardstickTextureSide, kYardstickTextureSide);
    }
    const Vec2 size(p_width, p_height);
    const Area screen{0, size, {0.0f, 0.0f, size.x, size.y}};
    Enter(screen);
    m_painter.Begin(size);
    m_painter.SetTexture(m_yardstick.get());
    m_painter.AddRect(screen.Whole(), kWhite);
    DrawPainted(screen, std::nullopt);
}

void Renderer::Frame::DrawEverything(GLuint p_framebuffer, Vec2 p_size) {
    m_resources.ReleaseOrphans();

    const Area screen{p_framebuffer, p_size, {0.0f, 0.0f, p_size.x, p_size.y}};
    if (std::exchange(g_isRehearsalDue, false)) {
        Rehearse(screen);
    }
    // Reset after the rehearsal, whose calls would otherwise count towards the frame.
    DrawCalls = 0;
    Triangles = 0;

    // Wiping is put off until something needs it, because a camera that paints the whole screen
    // itself makes it a waste. With two cameras of half the screen each, the first wipes
    // everything to black and the second finds it done.
    bool isScreenWiped = false;
    const auto wipeScreenOnce = [&] {
        if (!std::exchange(isScreenWiped, true)) {
            Enter(screen);
            Clear(ClearMode::Color, kBlack);
        }
    };
    for (const Handle<Camera>& camera : CamerasInOrder()) {
        const Rect pixels = camera->PixelRect(p_size);
        // This also keeps out a height of 0, by which the aspect would be divided.
        if (pixels.width < 1.0f || pixels.height < 1.0f) {
            continue;
        }
        if (const RenderTarget* target = camera->Target.get()) {
            DrawCamera(*camera, {m_resources.FramebufferOf(*target).Name(), target->Size(), pixels, true});
            continue;
        }
        const bool isScreenCovered = camera->Clear == ClearMode::Color || camera->CoversView;
        isScreenWiped = isScreenWiped || (isScreenCovered && pixels == screen.PixelRect);
        wipeScreenOnce();
        DrawCamera(*camera, {p_framebuffer, p_size, pixels});
    }
    // Without any camera on the screen, the overlays still need a black ground.
    wipeScreenOnce();
    Enter(screen);
    for (const Sheet& sheet : SheetsOf(nullptr)) {
        DrawSheet(sheet, screen, std::nullopt);
    }
}

// Draws one instance of everything that may appear, with nothing let through to the screen, so
// that meshes and materials are built now and not when they first come into view. It borrows the
// draw list and the instance buffer, which the cameras fill afresh afterwards.
void Renderer::Frame::Rehearse(const Area& p_screen) {
    m_list.Begin(Mat4(1.0f), Mat4(1.0f));
    for (const Handle<Renderable>& renderable : FindAllInScenes<Renderable>(Search::IncludeInactive)) {
        renderable->SubmitSamples(m_list);
    }
    m_list.Finish();

    Enter(p_screen);
    Scissor(p_screen, {});
    SetScene({});
    gl::Upload(GL_ARRAY_BUFFER, m_instances, m_list.Instances(), GL_STREAM_DRAW);
    std::unordered_set<const Mesh*> rehearsed;
    for (DrawList::Batch batch : m_list.Batches()) {
        // The batch is a copy, so the list keeps its own count; one instance is enough to get the
        // mesh and material built.
        batch.InstanceCount = 1;
        DrawBatch(batch, false);
        rehearsed.insert(batch.Shape);
        // A software rasteriser holds every call until a flush: all of a race's meshes at once would take it some
        // 15 MB, which the heap then keeps, in holes, for the rest of the session.
        glFlush();
    }
    // What the scenes of an earlier race drew, such as another campaign's cars, would otherwise stay built for good
    // in the templates that hold it.
    m_resources.ReleaseMeshesExcept(rehearsed);
    // The race is now built, and the scenes before it are gone.
    Platform::ReturnFreedMemory();
}

void Renderer::Frame::DrawCamera(const Camera& p_camera, const Area& p_area) {
    const Mat4 view = p_camera.ViewMatrix();
    Mat4 projection = p_camera.ProjectionMatrix(p_area.Aspect());
    // Flips the picture for a render target. This also reverses the winding of all triangles,
    // which the mirrored flag given to `DrawBatch` makes up for.
    projection[1][1] *= p_area.IsUpsideDown ? -1.0f : 1.0f;

    m_list.Begin(view, projection);
    for (const Handle<Renderable>& renderable : Roster<Renderable>::Members()) {
        if (p_camera.Layers.Contains(renderable->GetObject().Layer())) {
            renderable->Submit(m_list);
        }
    }
    m_list.Finish();

    Enter(p_area);
    Clear(p_camera.Clear, p_camera.Background);
    SetScene(SceneOf(p_camera, m_list.CameraPosition(), projection * view, p_area.Aspect()));
    gl::Upload(GL_ARRAY_BUFFER, m_instances, m_list.Instances(), GL_STREAM_DRAW);

    // The steps below take batches off the front of this span, so that none is drawn twice and the
    // order of the list is kept.
    std::span<const DrawList::Batch> batches = m_list.Batches();
    const auto drawBatchesWhile = [&](auto p_condition) {
        for (; !batches.empty() && p_condition(batches.front()); batches = batches.subspan(1)) {
            DrawBatch(batches.front(), p_camera.Mirrored != p_area.IsUpsideDown);
        }
    };
    // Batches that write depth go ahead at any distance, as the depth test sorts them out. The
    // first blended one at or nearer than the distance stops the run, which relies on the list
    // holding those from far to near.
    const auto drawBatchesBehind = [&](float p_distance) {
        drawBatchesWhile(
            [&](const DrawList::Batch& p_batch) { return p_batch.Surface->DepthWrite || p_batch.Depth > p_distance; });
    };
    // The first pass ends before the opaque queue, the second after it; batches that write depth
    // in a later queue are left to the steps below.
    for (const int lastQueue : {Material::kOpaqueQueue - 1, Material::kOpaqueQueue}) {
        const int trianglesBefore = Triangles;
        drawBatchesWhile([&](const DrawList::Batch& p_batch) {
            return p_batch.Surface->DepthWrite && p_batch.Surface->Queue <= lastQueue;
        });
        // A software rasteriser sets triangles up on this thread, and fills them on others only after a flush. These
        // two let both work at once: the road and the ground have few triangles but many pixels, which the others
        // paint while this thread sets the cars up. More would cost more than they gain, as each takes the picture
        // through the caches.
        if (IsSoftware && Triangles - trianglesBefore >= kTrianglesWorthAFlush) {
            glFlush();
        }
    }
    for (const Sheet& sheet : SheetsOf(&p_camera)) {
        // With a sheet at 100, blended batches at 150 are drawn first, then the sheet, and those
        // at 40 cover it later.
        drawBatchesBehind(sheet.Placement.PlaneDistance);
        // The depth of the plane in clip space. Clamping keeps a sheet beyond the far plane, or
        // before the near one, from being clipped away.
        const Vec4 plane = projection * Vec4(0.0f, 0.0f, sheet.Placement.PlaneDistance, 1.0f);
        DrawSheet(sheet, p_area, Clamp(plane.z / plane.w, -1.0f, 1.0f));
    }
    drawBatchesBehind(-std::numeric_limits<float>::infinity());
}

void Renderer::Frame::SetScene(const SceneBlock& p_block) {
    gl::Upload<SceneBlock>(GL_UNIFORM_BUFFER, m_sceneBlock, {&p_block, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_sceneBlock.Name());
}

void Renderer::Frame::DrawBatch(const DrawList::Batch& p_batch, bool p_isViewMirrored) {
    const auto indexCount = static_cast<GLsizei>(p_batch.IndexCount);
    if (indexCount == 0 || !m_resources.Bind(*p_batch.Surface)) {
        return;
    }
    m_resources.Bind(*p_batch.Shape);

    using Instance = DrawList::Instance;
    // The draw call itself starts at instance 0, so the attributes are moved to the batch's first
    // instance instead. They are set after the mesh is bound, as the bound vertex array stores
    // them.
    const std::size_t first = p_batch.FirstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.Name());
    gl::PointAttribute(gl::kTint, 4, sizeof(Instance), first + offsetof(Instance, Tint));
    for (GLuint column = 0; column < 4; ++column) {
        // The model matrix has to be the first member of `Instance`, as its columns are counted
        // from the start.
        gl::PointAttribute(gl::kModel + column, 4, sizeof(Instance), first + column * sizeof(Vec4));
    }
    // Front faces are clockwise in a plain view. A mirrored model or a mirrored view reverses
    // that, and both together cancel out.
    glFrontFace(p_batch.IsMirrored == p_isViewMirrored ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, p_batch.InstanceCount);
    ++DrawCalls;
    Triangles += indexCount / 3 * p_batch.InstanceCount;
}

void Renderer::Frame::DrawSheet(const Sheet& p_sheet, const Area& p_area, std::optional<float> p_depth) {
    // The painter is shared by all sheets, so what one paints must be drawn before the next
    // begins.
    m_painter.Begin(p_area.PixelRect.Size());
    p_sheet.Content->Paint(m_painter);
    DrawPainted(p_area, p_depth);
}

void Renderer::Frame::DrawPainted(const Area& p_area, std::optional<float> p_depth) {
    static const ParameterId toClipId("_ToClip");
    if (m_painter.Batches().empty()) {
        return;
    }
    // The vertex array comes first because the binding of the index buffer belongs to it.
    glBindVertexArray(m_paintedLayout.Name());
    gl::Upload<Vertex2D>(GL_ARRAY_BUFFER, m_paintedVertices, m_painter.Vertices(), GL_STREAM_DRAW);
    gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_paintedIndices, m_painter.Indices(), GL_STREAM_DRAW);

    // Clip space is 2 wide, so an area 800 pixels wide gives a factor of 0.0025 a pixel. The third
    // number flips y for a render target, and the fourth is the sheet's depth.
    const Vec4 toClip(2.0f / p_area.PixelRect.Size(), p_area.IsUpsideDown ? -1.0f : 1.0f, p_depth.value_or(0.0f));
    for (const Painter::Batch& batch : m_painter.Batches()) {
        Material& paint = batch.Image ? *m_texturedPaint : *m_plainPaint;
        // Both materials are shared by all painting, so every batch sets these states again. A
        // camera's sheets are tested against depth, overlays are not, and neither writes it.
        paint.SetVector(toClipId, toClip);
        paint.Blending = batch.IsOpaque ? Blend::Opaque : Blend::Alpha;
        paint.Culling = Cull::Off;
        paint.DepthTest = p_depth.has_value();
        paint.DepthWrite = false;
        if (!m_resources.Bind(paint)) {
            continue;
        }
        m_resources.Bind(batch.Image, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
        ++DrawCalls;
        Triangles += static_cast<int>(batch.IndexCount / 3);
    }
    Scissor(p_area, p_area.Whole());
}

Renderer::Renderer(int p_samples) : m_frame(std::make_unique<Frame>(p_samples)) {
    ++s_alive;
}

Renderer::~Renderer() {
    --s_alive;
}

void Renderer::RehearseNextFrame() {
    g_isRehearsalDue = true;
}

void Renderer::Draw(int p_width, int p_height) {
    // A window without area draws nothing, and a pending rehearsal then waits for the next
    // picture.
    if (p_width > 0 && p_height > 0) {
        m_frame->Draw(p_width, p_height);
    }
}

Pixels Renderer::Capture(int p_width, int p_height) {
    return m_frame->Capture(p_width, p_height);
}

void Renderer::Finish() {
    // Waits until OpenGL has carried everything out, unlike a flush, which only sends the calls
    // on.
    glFinish();
}

void Renderer::DrawYardstick(int p_width, int p_height) {
    m_frame->DrawYardstick(p_width, p_height);
}

int Renderer::DrawCalls() const {
    return m_frame->DrawCalls;
}

int Renderer::Triangles() const {
    return m_frame->Triangles;
}

bool Renderer::IsSoftware() const {
    return m_frame->IsSoftware;
}

}  // namespace engine
