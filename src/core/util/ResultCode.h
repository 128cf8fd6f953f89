#pragma once

namespace velmora {

enum class EResultCode { None, Success, Failed };

}  // namespace velmora
