/* A C routine the program calls each step: it works a while on the field
   and leaves it a little changed, the same on every process. */
void crunch_(float *heat, const int *n) {
  double s = 0;
  for (int r = 0; r < 200; r++)
    for (int i = 0; i < *n; i++) s += heat[i] * 1e-9 * (r + 1);
  heat[0] += (float)(s * 1e-6);
}
