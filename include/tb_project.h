// The project and file store: opening projects and files, the per-file
// symbol table and use chains, the project's unit table.
#ifndef HPF_TB_PROJECT_H
#define HPF_TB_PROJECT_H

#include "nodes.h"

constexpr int HASH_TABLE_SIZE = 1007;
constexpr int DB_ERR_MSG_SIZE = 100;

extern blob *head_proj;                    // every project opened, newest first
extern char db_err_msg[DB_ERR_MSG_SIZE];   // text of the last store failure

// 0 opened; -1 the project file cannot be opened; -3 no file named;
// -2 a file cannot be opened.
int original_open_proj_toolbox(const char *proj_name, const char *proj_file);
// Opens argv[1] .. argv[argc-1]. 0 opened; -3 no file named; -2 failure.
int open_proj_toolbox(const char *proj_name, int argc, char **argv);
proj_obj *OpenProj(const char *pname, int no, char **file_list);
file_obj *open_file(const char *filename);
// "FILE: REASON" when the last open_file or OpenProj failed on a parse-tree
// file that opened but could not be read; else "".
const char *unreadableFile();

proj_obj *SelectProj(const char *proj_name);
int AddToProj(const char *file);
int DelFromProj(const char *file);
int new_empty_file(int Language, const char *filename);
int replace_dep(const char *filename);
void dealloc(file_obj *fi);

int hash(const char *name);
void init_hash(hash_entry **tbl);
void insert_hash(symb *s, hash_entry **tbl);
void build_hash(symb *first, hash_entry **tbl);
void clean_hash_tbl(file_obj *fi);
void free_dep(file_obj *fi);

blob *alloc_blob();
void gen_udchain(file_obj *fi);
void dump_udchain(file_obj *fi);
int check_ref(int id);
symb *build_ref(symb *s, bfnd *stmt);
// Records the uses of the symbols of a Fortran expression for statement stmt.
void useChainVisitExpr(bfnd *stmt, llnd *e);

#endif
