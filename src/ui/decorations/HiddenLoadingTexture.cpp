/*
 * Covers the screen with tilted rows of copies of one picture, swaps one copy for a variant and
 * hands the rows to a RowBasedMover that slides them. FillField drives it all: PlanField draws the
 * tilt and the area, LayRows places and registers the copies, and HideOddPicture makes the swap.
 * The order matters, as FinishRegistration at the end reads each row's ends and destroys its last
 * copy.
 */
#include "ui/decorations/HiddenLoadingTexture.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/base/Random.h"
#include "ui/UIAssistant.h"
#include "ui/decorations/RowBasedMover.h"

namespace velmora {

struct HiddenLoadingTexture::Field {
    float tilt = 0;
    /// Along a row, and never to the left.
    Vec2 direction{};
    bool isReversed = false;
    Vec2 step{};
    Box bounds;
};

void HiddenLoadingTexture::Describe(Fields<HiddenLoadingTexture>& fields) {
    using Self = HiddenLoadingTexture;
    fields.Add("_defaultVariant", &Self::_defaultVariant)
        .Add("_alternateVariants", &Self::_alternateVariants)
        .Add("_rowBasedMover", &Self::_rowBasedMover)
        .Add("_canvasScaler", &Self::_canvasScaler)
        .Add("_textureSizeAndSpacing", &Self::_textureSizeAndSpacing)
        .Add("_verticalOffsetOnFlip", &Self::_verticalOffsetOnFlip)
        .Add("_rightOffsetForFlip", &Self::_rightOffsetForFlip)
        .Add("_padAmount", &Self::_padAmount)
        .Add("_minRotation", &Self::_minRotation)
        .Add("_maxRotation", &Self::_maxRotation)
        .Add("_spawnOnAwake", &Self::_spawnOnAwake)
        .Operation("FillField", &Self::FillField);
}

void HiddenLoadingTexture::FillField() {
    const auto [across, between, width, height] = _textureSizeAndSpacing;
    // Two rows together advance by 2 * height + between + _verticalOffsetOnFlip; were that not
    // positive, LayRows might never get past the field's edge.
    if (!_canvasScaler || width + across <= 0 || 2 * height + between + _verticalOffsetOnFlip <= 0) return;
    const Field field = PlanField();
    const int highestRow = LayRows(field, 0, 1);
    // Row 0 starts at bounds.min. If the rows climb in y, the corner of greatest x and least y
    // stays bare, so rows with negative numbers fill it.
    const int lowestRow = field.direction.y > 0 ? LayRows(field, -1, -1) : 0;
    HideOddPicture(lowestRow, highestRow);
    _rowBasedMover->SetMoveDirection(Random::Int(0, 2) == 0 ? field.direction : -field.direction);
    _rowBasedMover->FinishRegistration(true);
}

SceneObject* HiddenLoadingTexture::SpawnObjectAt(const AssetRef<Template>& picture, float rotation, Vec2 position) {
    SceneObject* const copy = picture->Instantiate(&Object());
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    return copy;
}

SceneObject* HiddenLoadingTexture::ReplaceObjectWithVariant(SceneObject* object) {
    // Reads the old picture's place before destroying it; the mover still refers to the old one
    // until the caller swaps it.
    SceneObject* const variant =
        SpawnObjectAt(Random::Pick(_alternateVariants), object->LocalRotation(), object->LocalPosition());
    SceneObjectExtension::Destroy(object);
    return variant;
}

void HiddenLoadingTexture::OnCreate() {
    if (!_rowBasedMover) _rowBasedMover = RequireComponent<RowBasedMover>();
    _rowBasedMover->Empty();
    if (!_canvasScaler) _canvasScaler = GetComponentAbove<Canvas>();
    if (!_canvasScaler) _canvasScaler = UIAssistant::Canvas();
    if (_spawnOnAwake) FillField();
}

float HiddenLoadingTexture::DrawTilt() const {
    // A row along an axis would never leave the field, and one a hair off it would be laid far off and brought back
    // with too little precision; any other tilt is kept as it was drawn.
    constexpr float LEAST_OFF_AXIS = 0.1f;
    const float tilt = Random::Float(_minRotation, _maxRotation);
    // Example: 90 gives the axis 90 and is raised to 90.1, while 359.95 gives 270 and is lowered
    // to 359.9.
    const float axis = std::floor(tilt / 90) * 90;
    return std::clamp(tilt, axis + LEAST_OFF_AXIS, axis + 90 - LEAST_OFF_AXIS);
}

HiddenLoadingTexture::Field HiddenLoadingTexture::PlanField() const {
    const auto [across, between, width, height] = _textureSizeAndSpacing;
    const Vec2 cell{width + across, height + between};
    const float tilt = DrawTilt();
    const Vec2 along = Affine::From({}, tilt, {1, 1}).x;
    // A tilt of 200 degrees points to the left, so the direction is turned round to 20 degrees and
    // the field is marked as reversed.
    const Vec2 direction = along.x < 0 ? -along : along;
    const Vec2 screen = glm::max(_canvasScaler->ReferenceResolution(), _canvasScaler->Size());
    return {tilt, direction, along.x < 0, direction * cell.x,
            Box::Around({}, screen + cell * static_cast<float>(_padAmount))};
}

Vec2 HiddenLoadingTexture::RowStart(const Field& field, int row) const {
    const auto [across, between, width, height] = _textureSizeAndSpacing;
    const float number = static_cast<float>(row);
    const float oddGap = field.isReversed ? between : _verticalOffsetOnFlip;
    const float evenGap = field.isReversed ? _verticalOffsetOnFlip : between;
    // Gaps alternate, since odd rows are upside down. With height 100, between 20 and a flip
    // offset of -10, unreversed rows -1 to 3 lie at -120, 0, 90, 210 and 300.
    const float distance = height * number + oddGap * std::ceil(number / 2) + evenGap * std::floor(number / 2);

    Vec2 start = field.bounds.min + Vec2(-field.direction.y, field.direction.x) * distance;
    if (row % 2 != 0) start += field.direction * (width + across + _rightOffsetForFlip) / 2.0f;
    // Goes back by whole steps, to less than one step beyond the field's least x.
    start -= field.step * std::ceil((start.x - field.bounds.min.x) / field.step.x);
    // If the row has yet to climb or fall into the field, skips ahead: 250 below it with a step of
    // 100 gives floor(-2.5), so three steps.
    const float outside = start.y - std::clamp(start.y, field.bounds.min.y, field.bounds.max.y);
    return start - field.step * std::min(0.0f, std::floor(outside / field.step.y));
}

int HiddenLoadingTexture::LayRows(const Field& field, int firstRow, int step) {
    for (int row = firstRow;; row += step) {
        Vec2 position = RowStart(field, row);
        if (position.x > field.bounds.max.x || (field.step.y > 0 && position.y > field.bounds.max.y)) return row - step;
        // The first picture is laid even if it lies outside the bounds, so a row that is laid is
        // never empty.
        do {
            _rowBasedMover->RegisterMover(
                row, SpawnObjectAt(_defaultVariant, field.tilt + (row % 2 == 0 ? 0 : 180), position));
            position += field.step;
        } while (field.bounds.Contains(position));
    }
}

void HiddenLoadingTexture::HideOddPicture(int lowestRow, int highestRow) {
    std::vector<int> rows;
    // The outermost rows are left out, and so are rows of one, whose only picture
    // FinishRegistration will destroy.
    for (int row = lowestRow + _padAmount; row <= highestRow - _padAmount; ++row) {
        if (_rowBasedMover->CountInRow(row) >= 2) rows.push_back(row);
    }
    if (rows.empty() || _alternateVariants.empty()) return;
    const int row = Random::Pick(rows);
    _rowBasedMover->ReplaceRowObjectAtIndex(ReplaceObjectWithVariant(_rowBasedMover->GetFirstObjectAt(row)), row, 0);
}

}  // namespace velmora
