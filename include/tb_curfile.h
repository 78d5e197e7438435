// The current file and the toolbox's initialisation.
#ifndef HPF_TB_CURFILE_H
#define HPF_TB_CURFILE_H

#include "nodes.h"

extern int ToolBOX_INIT;              // 1 once the toolbox is initialised
extern char Current_File_name[256];   // name of the current file

// Node counters: the current file's counts plus one, raised by newNode.
extern int number_of_bif_node;
extern int number_of_ll_node;
extern int number_of_symb_node;
extern int number_of_type_node;

// Makes cur_file current; the first call also fills the node-code table,
// pushes the bottom memory zone and rethreads every file of the project.
// 1 on the first call, 0 later.
int Init_Tool_Box();
void Reset_Tool_Box();
void SetCurrentFileTo(file_obj *file);

// Files of the open project, in file_chain order.
int LibnumberOfFiles();
file_obj *GetPointerOnFile(const char *name);
int GetFileNum(const char *name);              // 1-based, 0 when absent
int GetFileNumWithPt(file_obj *file);          // 1-based, 0 when absent
file_obj *GetFileWithNum(int num);             // 0-based

// Saving the current file, statements renumbered 1..n first.
void LibsaveDepFile(const char *name);
void writeDepFileInDebugdep();

void Reset_Bif_Next();
void resetDoVarForSymb();

// Statements by source line.
bfnd *FindNearBifNode(const char *filename, int line);
bfnd *rec_num_near_search(int line);

// The current file's statements and units.
bfnd *getFirstStmt();
bfnd *Get_Last_Node_Of_Project();
int getNumberOfFunction();
bfnd *getFunctionNumHeader(int num);
int getNumberOfStruct();
bfnd *getStructNumHeader(int num);
bfnd *getMainProgram();

#endif
