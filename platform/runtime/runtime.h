#pragma once
// The run-time core in one include.
#include "runtime/colors.h"
#include "runtime/doevents.h"
#include "runtime/end.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/handles.h"
#include "runtime/msgbox.h"
#include "runtime/numbers.h"
#include "runtime/program.h"
