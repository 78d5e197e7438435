// Stand-ins for two outside routines of the particle-in-cell program: the
// normal random numbers `ranorm` and the bit reversal `bitrv1`. Both hand
// the call to the routines of the same form that the program itself holds,
// so every process draws the same sequence.
extern "C" {

double ranorm_xx_(float *rdum);
void bitrv1_xxx_(void *fk, void *gk, int *mixup, int *itrans, int *indx, int *kfirst, int *kxp,
                 int *kblok, int *npp);

double ranorm_(float *rdum) { return ranorm_xx_(rdum); }

void bitrv1_(void *fk, void *gk, int *mixup, int *itrans, int *indx, int *kfirst, int *kxp,
             int *kblok, int *npp) {
  bitrv1_xxx_(fk, gk, mixup, itrans, indx, kfirst, kxp, kblok, npp);
}

}  // extern "C"
