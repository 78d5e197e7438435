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
#include "tb_query.h"
#include "tb_tree.h"
#include "tb_project.h"
#include "tb_depfile.h"
#include "tb_exprlist.h"
#include "tb_fold.h"
#include "tb_lookup.h"
#include "tb_dup.h"
#include "tb_transform.h"

#endif
