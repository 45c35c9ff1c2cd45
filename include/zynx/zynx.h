// Everything that a host needs to write and read ZYNX files.

#pragma once

#include <zyn/api.h>
#include <zynx/animation_exporter.h>
#include <zynx/animation_importer.h>
#include <zynx/exporter.h>
#include <zynx/exporter_context.h>
#include <zynx/helper.h>
#include <zynx/importer.h>
#include <zynx/importer_context.h>
#include <zynx/update_exporter.h>
#include <zynx/update_importer.h>
