// The bridge between the framework and its modeling kernel.

#pragma once

#include "zyn/gmk/brep.h"
#include "zyn/gmk/buffers.h"
#include "zyn/gmk/curve.h"
#include "zyn/gmk/kernel.h"
