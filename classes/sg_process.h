// Handle classes: process units, process calls and loops, ports and channels.
#ifndef HPF_SG_PROCESS_H
#define HPF_SG_PROCESS_H

#include "sg_roots.h"
#include "sg_decl.h"
#include "sg_stmt.h"

class SgProsHedrStmt : public SgProgHedrStmt {
 public:
  SG_RECORD_CTOR(SgProsHedrStmt, SgProgHedrStmt, bfnd)
};

class SgProsCallStmt : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallStmt, SgExecutableStatement, bfnd)
};

class SgProsCallLctn : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallLctn, SgExecutableStatement, bfnd)
};

class SgProsCallSubm : public SgExecutableStatement {
 public:
  SG_RECORD_CTOR(SgProsCallSubm, SgExecutableStatement, bfnd)
};

class SgProcessesStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProcessesStmt, SgStatement, bfnd)
};

class SgEndProcessesStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgEndProcessesStmt, SgStatement, bfnd)
};

class SgProcessDoStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProcessDoStmt, SgStatement, bfnd)
};

class SgInportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgInportStmt, SgStatement, bfnd)
};

class SgOutportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgOutportStmt, SgStatement, bfnd)
};

class SgChannelStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgChannelStmt, SgStatement, bfnd)
};

class SgMergerStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgMergerStmt, SgStatement, bfnd)
};

class SgMoveportStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgMoveportStmt, SgStatement, bfnd)
};

class SgSendStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgSendStmt, SgStatement, bfnd)
};

class SgReceiveStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgReceiveStmt, SgStatement, bfnd)
};

class SgEndchannelStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgEndchannelStmt, SgStatement, bfnd)
};

class SgProbeStmt : public SgStatement {
 public:
  SG_RECORD_CTOR(SgProbeStmt, SgStatement, bfnd)
};

class SgPortTypeExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgPortTypeExp, SgExpression, llnd)
};

class SgControlExp : public SgExpression {
 public:
  SG_RECORD_CTOR(SgControlExp, SgExpression, llnd)
};

class SgInportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgInportExp, SgControlExp, llnd)
};

class SgOutportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgOutportExp, SgControlExp, llnd)
};

class SgFromportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgFromportExp, SgControlExp, llnd)
};

class SgToportExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgToportExp, SgControlExp, llnd)
};

class SgIO_statStoreExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgIO_statStoreExp, SgControlExp, llnd)
};

class SgEmptyStoreExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgEmptyStoreExp, SgControlExp, llnd)
};

class SgErrLabelExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgErrLabelExp, SgControlExp, llnd)
};

class SgEndLabelExp : public SgControlExp {
 public:
  SG_RECORD_CTOR(SgEndLabelExp, SgControlExp, llnd)
};

#endif
