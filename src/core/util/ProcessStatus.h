/*
 * Names the states of a process, with `Pending` as the zero value.
 */
#pragma once

namespace velmora {

enum class EProcessStatus { Pending, Ongoing, Done, Failed, Canceled, Preparing, Ending };

}  // namespace velmora
