/*
 * Describes the grading values to content, and has a grading component known to the lighting for
 * just as long as it is enabled.
 */
#include "engine/render/light/Grading.h"

#include "engine/render/light/Lighting.h"

namespace velmora::inline engine {

void GradingProfile::Describe(Fields<GradingProfile>& fields) {
    fields.Add("multiply", &GradingProfile::multiply)
        .Add("add", &GradingProfile::add)
        .Add("vignette", &GradingProfile::vignette)
        .Add("lamps", &GradingProfile::lamps);
}

void Grading::Describe(Fields<Grading>& fields) {
    fields.Add("profile", &Grading::_profile);
}

void Grading::OnEnable() {
    Lighting::Get().Add(*this);
}

// Unlike a renderer, which leaves its queue by itself, a grading has to take itself out.
void Grading::OnDisable() {
    Lighting::Get().Remove(*this);
}

}  // namespace velmora::inline engine
