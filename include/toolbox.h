// The parse-tree toolbox.
#ifndef HPF_TOOLBOX_H
#define HPF_TOOLBOX_H

#include "nodes.h"
#include "nodecodes.h"
#include "tb_records.h"
#include "tb_codes.h"
#include "tb_alloc.h"
#include "tb_curfile.h"
#include "tb_types.h"

#endif
