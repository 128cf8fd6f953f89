#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"

namespace velmora::inline engine {

/// How what is drawn combines with what is there. All but `Normal` leave the alpha alone.
enum class EBlend { Normal, Add, Multiply, DoubleMultiply };

/// Gives a vector room that is written before it is read without clearing it first: the list lengthens its vertices
/// and indices by what it is about to write.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>&) {}

    template <class U>
    void construct(U*) {}
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        std::construct_at(place, std::forward<Args>(args)...);
    }
};

/// A corner of a triangle.
struct Vertex {
    Vec2 position;
    Rgba colour;
    Vec2 uv;
};

/// Records a frame as triangles, in as few batches as their order allows. It keeps its memory from frame to frame and
/// touches no graphics card: `Gpu::Submit` draws it, as often as one likes.
///
/// What is added goes through its own placement and then through the view, which ends in the target's pixels with y
/// up. A null texture is plain white.
class DrawList {
public:
    /// Triangles that are drawn in one call. Their indices count from the batch's first vertex.
    struct Batch {
        AssetRef<Texture> texture;
        EBlend blend = EBlend::Normal;
        /// With y down, like the recorded vertices.
        std::optional<Box> clip;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        int vertexCount = 0;
        int indexCount = 0;
    };

    /// The batches that go into one target, which is the screen when there is none.
    struct Pass {
        AssetRef<Texture> target;
        Colour background;
        std::size_t firstBatch = 0;
        std::size_t batchCount = 0;
    };

    /// Where the vertices and indices of a segment go in the list that it is joined to.
    struct Joint {
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        /// Added to the first indices of the segment when its first batch goes on with the list's last.
        int shift = 0;
        int shiftedIndices = 0;
    };

    void Clear();
    /// Clears the list and has it record what would come next in `list`, in the same pass, view, clip, blend and tint,
    /// for `Join` to add there: a long stretch of drawing can so be recorded in parts side by side. It reads `list`, so
    /// it is called before anything draws there again.
    void BeginSegment(const DrawList& list);
    /// Adds a segment's batches to the end of this list, as they would have been had it been drawn here, and makes
    /// room for its vertices and indices. `CopySegment` then fills those in, on any thread, for several segments at
    /// once; nothing else may touch this list before they are all copied.
    Joint Join(const DrawList& segment);
    void CopySegment(const DrawList& segment, const Joint& joint);
    /// Clears the target, or the screen, and draws there from now on. Resets the view, clip, blend and tint.
    void BeginPass(const AssetRef<Texture>& target, const Colour& background);
    Vec2i TargetSize() const { return _targetSize; }

    void SetView(const Affine& toPixels);
    /// In the target's pixels, whatever the view.
    void SetClip(const std::optional<Box>& clip);
    void SetBlend(EBlend blend);
    /// Multiplies every colour that is added.
    void SetTint(const Colour& tint) { _tint = tint; }
    /// How many pixels a unit of the view covers.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// What the target shows, in the view's units.
    Box VisibleArea() const;

    /// The level that `AddSprite` would draw.
    const SpriteLevel& LevelFor(const Sprite& sprite, const Affine& placement) const;

    void AddSprite(const Sprite& sprite, const Affine& placement, const Colour& colour = Colour::WHITE);
    /// `uv.min` goes to `quad.min`, and `uv.max` to `quad.max`.
    void AddQuad(Texture* texture, const Box& quad, const Box& uv, const Affine& placement, const Colour& colour);
    void AddTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Affine& placement = {}, const Colour& colour = Colour::WHITE);
    /// Covers the whole target, whatever the view.
    void Fill(const Colour& colour, Texture* texture = nullptr);

    /// The first batch that draws from a target which an earlier pass of the list draws into, or the number of
    /// batches if there is none: the rasteriser has to finish all that comes before such a batch to start on it.
    std::size_t FirstBatchReadingTarget() const;

    std::span<const Pass> Passes() const { return _passes; }
    std::span<const Batch> Batches() const { return _batches; }
    /// In the target's pixels, with y down.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

private:
    Batch& BatchFor(Texture* texture);
    void CutTriangles(const Batch& batch, std::size_t firstVertex, std::span<const int> indices);
    Colour Tinted(const Colour& colour, const Texture* texture) const;
    void AddQuadInPixels(Texture* texture, const Box& quad, const Box& uv, const Affine& toPixels,
                         const Colour& colour);

    std::vector<Pass> _passes;
    std::vector<Batch> _batches;
    std::vector<Vertex, UnclearedAllocator<Vertex>> _vertices;
    std::vector<int, UnclearedAllocator<int>> _indices;
    /// Scratch for `CutTriangles`.
    std::vector<std::uint8_t> _sidesBeyond;

    Vec2i _targetSize;
    Affine _flip;
    Affine _flippedView;
    float _pixelsPerUnit = 1;
    std::optional<Box> _clip;
    EBlend _blend = EBlend::Normal;
    Colour _tint;
    bool _needsNewBatch = true;
    /// Whether the first batch of a segment began because of a change of blend or clip, and not only of texture.
    bool _opensWithBreak = false;
};

}  // namespace velmora::inline engine
