// The particle-in-cell kernels called directly on small fixtures. The hooks
// and registrations they make go to the no-op stand-ins below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

using cf = std::complex<float>;

extern "C" {
// Stand-ins for the steering server's entry points.
void register_var_(...) {}
void setjmp_(...) {}
void hpf_usetjmp_(...) {}  // the name pghpf gives the hooks' setjmp
// Variadic stubs with C linkage take whatever argument list a kernel's hook passes, so one
// definition links for every call and ignores its arguments.
void hpf_server_(...) {}
void init_hpf_server_(...) {}
long hpf_register_kept_q1;  // where a registration's address is stored first
void hpf_exchange_point_() {}  // the run time's: nothing to keep in step here

// Each argument below is an address, as Fortran passes them, so even constants need a variable.
// Two-dimensional arrays are flat vectors with the partition as the slowest index.
void dcomp1_(float *edges, int *nxp, int *noff, int *nx, int *kfirst, int *nvp, int *idps,
             int *nblok, int *npp);
void pdost1_(float *part, float *q, int *npp, int *noff, float *qcm, int *idimp, int *npmax,
             int *nblok, int *nxpmx);
void cppfp1_(float *f, cf *fk, int *itrans, float *scr, int *kfirst, int *nvp, int *nxpmx,
             int *nblok, int *kxp, int *kblok, int *idps, int *npp);
void pfft1r_(cf *fk, cf *gk, int *itrans, int *mixup, cf *sctab, int *indx, int *kfirst,
             int *kxp, int *kblok, int *npp);
void ppois1_(cf *qk, cf *fxk, int *itrans, cf *ffk, float *psize, float *qnorm, float *wfield,
             int *nx, int *kfirst, int *kxp, int *kblok, int *npp);
void ppush1_(float *part, float *fx, int *npp, int *noff, float *qmdt, float *dt, float *wkin,
             int *idimp, int *npmax, int *nblok, int *nxpmx);
void pmove1_(float *part, float *edges, int *npp, float *sbufr, float *sbufl, float *rbufr,
             float *rbufl, int *ihole, int *jsr, int *jsl, int *jss, int *nx, int *kfirst,
             int *nvp, int *idimp, int *npmax, int *nblok, int *idps, int *nbmax, int *ntmax,
             int *ierr);
double ranorm_xx_(float *rdum);
}

namespace {

// Partition bounds are nx*l/nvp rounded to the nearest point, halves up: 10 points over 4 give
// 2.5, 5, 7.5 and 10, so offsets 0, 3, 5, 8 and widths 3, 2, 3, 2.
TEST(Decomposition, EdgesOffsetsAndWidths) {
  struct Case {
    int nx, nvp;
    std::vector<int> noff, nxp;
  } cases[] = {{128, 2, {0, 64}, {64, 64}}, {10, 4, {0, 3, 5, 8}, {3, 2, 3, 2}}};
  for (auto &c : cases) {
    // One call holds all the partitions (nblok = nvp), so the test covers the whole split without
    // other processes.
    int idps = 2, nblok = c.nvp, kfirst = 1;
    std::vector<float> edges(2 * nblok);
    std::vector<int> nxp(nblok), noff(nblok), npp(nblok);
    dcomp1_(edges.data(), nxp.data(), noff.data(), &c.nx, &kfirst, &c.nvp, &idps, &nblok,
            npp.data());
    EXPECT_EQ(noff, c.noff) << c.nx;
    EXPECT_EQ(nxp, c.nxp) << c.nx;
    // Edges are lower/upper pairs per partition, so the last entry is the upper edge of the last
    // partition and must be nx.
    EXPECT_FLOAT_EQ(edges[2 * nblok - 1], (float)c.nx);
  }
}

TEST(Deposit, QuadraticWeights) {
  // Partition 2 of 2 (noff 8) holds a particle on point 10 and one at 11.5.
  int idimp = 2, npmax = 2, nblok = 2, nxpmx = 11;
  // Each particle is a position and a velocity. The first four numbers are partition 1's two
  // places, unused because its npp is 0.
  std::vector<float> part = {0, 0, 0, 0, 10.0f, 0, 11.5f, 0};
  std::vector<float> q(nxpmx * nblok, 0.0f);
  std::vector<int> npp = {0, 2}, noff = {0, 8};
  float qcm = -2.0f;
  pdost1_(part.data(), q.data(), npp.data(), noff.data(), &qcm, &idimp, &npmax, &nblok, &nxpmx);
  const float *q2 = &q[nxpmx];
  // Point 10 is element 4; point 12 (11.5 rounds up) element 6.
  EXPECT_FLOAT_EQ(q2[3 - 1], 0.125f * qcm);
  // A particle at distance d from its nearest point gives it 0.75 - d*d and gives the neighbours
  // 0.5*(0.5 -+ d)^2. For d = 0 that is 0.125, 0.75, 0.125; for 11.5, half a cell below point 12,
  // it is 0.5, 0.5, 0, so element 5 collects from both particles.
  EXPECT_FLOAT_EQ(q2[4 - 1], 0.75f * qcm);
  EXPECT_FLOAT_EQ(q2[5 - 1], 0.125f * qcm + 0.5f * qcm);
  EXPECT_FLOAT_EQ(q2[6 - 1], 0.5f * qcm);
  EXPECT_FLOAT_EQ(q2[7 - 1], 0.0f);
  float total = 0;
  for (float v : q) total += v;
  // The three weights of a particle add up to 1, so no charge is lost: two particles give 2*qcm =
  // -4.
  EXPECT_FLOAT_EQ(total, 2 * qcm);
}

TEST(GuardCells, FoldAndFillWithTwoPartitions) {
  // A slot has 2*kxp = 4 own points, one guard point before them and two after, hence 7 elements.
  // Slot 1 is filled with 1..7 and slot 2 with 8..14, so each sum below shows where its parts came
  // from.
  int kxp = 2, nblok = 2, kblok = 2, nvp = 2, kfirst = 1, idps = 2, nxpmx = 2 * kxp + 3;
  std::vector<float> f(nxpmx * nblok), scr(idps * nblok);
  for (int i = 0; i < nxpmx * nblok; i++) f[i] = (float)(i + 1);
  std::vector<cf> fk(kxp * kblok);
  std::vector<int> npp(nblok);
  int itrans = -1;
  cppfp1_(f.data(), fk.data(), &itrans, scr.data(), &kfirst, &nvp, &nxpmx, &nblok, &kxp, &kblok,
          &idps, npp.data());
  // Slot 1 own points 2..5; its left neighbour (slot 2) gives elements 6, 7
  // (values 13, 14); its right neighbour's element 1 (value 8) goes to the
  // imaginary part of the last element.
  EXPECT_EQ(fk[0], cf(2 + 13, 3 + 14));
  EXPECT_EQ(fk[1], cf(4, 5 + 8));
  // With two periodic partitions each is the other's left and right neighbour, so slot 2 takes
  // slot 1's elements 6 and 7 here and its element 1 in the next line.
  EXPECT_EQ(fk[2], cf(9 + 6, 10 + 7));
  EXPECT_EQ(fk[3], cf(11, 12 + 1));
  // No expected value is -1, so a point the copy back misses shows up.
  std::vector<float> back(nxpmx * nblok, -1.0f);
  itrans = 1;
  cppfp1_(back.data(), fk.data(), &itrans, scr.data(), &kfirst, &nvp, &nxpmx, &nblok, &kxp,
          &kblok, &idps, npp.data());
  // Own points with the guard charge folded in; guard points are the
  // neighbours' edge points.
  std::vector<float> want = {13, 15, 17, 4, 13, 15, 17, 13, 15, 17, 11, 13, 15, 17};
  EXPECT_EQ(back, want);
  // itrans = 0 changes nothing.
  itrans = 0;
  std::vector<float> same = back;
  cppfp1_(back.data(), fk.data(), &itrans, scr.data(), &kfirst, &nvp, &nxpmx, &nblok, &kxp,
          &kblok, &idps, npp.data());
  EXPECT_EQ(back, same);
}

// 128 real samples packed as 64 complex numbers in two blocks of 32. The vector sizes are written
// out and must change together with indx, kxp and kblok.
struct Fft {
  int indx = 7, kfirst = 1, kxp = 32, kblok = 2, nx = 128;
  std::vector<cf> fk = std::vector<cf>(64), gk = std::vector<cf>(64), sctab = std::vector<cf>(64);
  std::vector<int> mixup = std::vector<int>(64), npp = std::vector<int>(2);
  // The itrans = 0 call must come before any transform: it prepares mixup and sctab, which the
  // later runs of the same object reuse.
  Fft() { run(0); }
  void run(int itrans) {
    pfft1r_(fk.data(), gk.data(), &itrans, mixup.data(), sctab.data(), &indx, &kfirst, &kxp,
            &kblok, npp.data());
  }
  // Even samples go to the real parts and odd samples to the imaginary parts, so fk[1] holds
  // samples 2 and 3.
  void load(double (*x)(int)) {
    for (int j = 0; j < 64; j++) fk[j] = cf((float)x(2 * j), (float)x(2 * j + 1));
  }
};

// The forward transform divides by 128, so a constant 2.5 gives 2.5. Element 0 packs two real
// modes, the mean in its real part and the alternating mode 64 in its imaginary part; a cosine of
// mode 3 gives 0.5 and a sine -0.5i.
TEST(RealFft, KnownSpectra) {
  struct Case {
    double (*x)(int);
    int index;
    cf value;
  } cases[] = {
      {[](int) { return 2.5; }, 0, cf(2.5f, 0)},
      {[](int n) { return n % 2 ? -1.0 : 1.0; }, 0, cf(0, 1.0f)},
      {[](int n) { return cos(2 * M_PI * 3 * n / 128); }, 3, cf(0.5f, 0)},
      {[](int n) { return sin(2 * M_PI * 3 * n / 128); }, 3, cf(0, -0.5f)},
  };
  for (auto &c : cases) {
    Fft t;
    t.load(c.x);
    t.run(-1);
    for (int j = 0; j < 64; j++) {
      cf want = j == c.index ? c.value : cf(0, 0);
      EXPECT_NEAR(t.fk[j].real(), want.real(), 2e-6) << "element " << j;
      EXPECT_NEAR(t.fk[j].imag(), want.imag(), 2e-6) << "element " << j;
    }
  }
}

TEST(RealFft, InverseOfForwardGivesTheData) {
  Fft t;
  t.load([](int n) { return sin(0.37 * n * n) + 0.25 * n / 128; });
  // The transform works in place on fk, so the input is copied first. No rescaling follows, since
  // the forward run already carries the 1/128.
  std::vector<cf> data = t.fk;
  t.run(-1);
  t.run(1);
  for (int j = 0; j < 64; j++) {
    EXPECT_NEAR(t.fk[j].real(), data[j].real(), 2e-5) << j;
    EXPECT_NEAR(t.fk[j].imag(), data[j].imag(), 2e-5) << j;
  }
}

TEST(FieldSolver, ModeZeroAndOutOfRangeSlot) {
  // itrans = 0 only fills the form factors ffk; the field and its energy come from the itrans = -1
  // calls, which read them.
  int nx = 16, kxp = 4, kblok = 2, kfirst = 1, itrans = 0;
  float psize = 0.0f, qnorm = 2.0f, wfield = -1.0f;
  std::vector<cf> qk(8, cf(1.0f, 2.0f)), fxk(8), ffk(8);
  std::vector<int> npp(2);
  ppois1_(qk.data(), fxk.data(), &itrans, ffk.data(), &psize, &qnorm, &wfield, &nx, &kfirst, &kxp,
          &kblok, npp.data());
  EXPECT_EQ(ffk[0], cf(0.0f, 1.0f));
  for (int j = 1; j < 8; j++) {
    EXPECT_FLOAT_EQ(ffk[j].imag(), 1.0f);  // psize 0: no smoothing
    EXPECT_NEAR(ffk[j].real(), qnorm, 1e-6);
  }
  itrans = -1;
  ppois1_(qk.data(), fxk.data(), &itrans, ffk.data(), &psize, &qnorm, &wfield, &nx, &kfirst, &kxp,
          &kblok, npp.data());
  EXPECT_EQ(fxk[0], cf(0, 0));
  float dk = 6.2831853f / 16;
  EXPECT_NEAR(fxk[1].real(), 2.0f * dk * qnorm, 1e-5);  // -i*v*(1+2i) = (2v, -v)
  EXPECT_NEAR(fxk[1].imag(), -dk * qnorm, 1e-5);
  float w1 = wfield;
  ppois1_(qk.data(), fxk.data(), &itrans, ffk.data(), &psize, &qnorm, &wfield, &nx, &kfirst, &kxp,
          &kblok, npp.data());
  EXPECT_FLOAT_EQ(wfield, w1);  // recomputed, not accumulated
  // nx times the sum over the 7 nonzero modes of qnorm*|1+2i|^2: 16 * 7 * 2 * 5 = 1120.
  EXPECT_NEAR(w1, 16 * 7 * qnorm * 5, 1e-3);
  // Two slots of 4 modes cover nx/2 = 8, so a slot numbered 9 has no modes: the energy must be 0
  // and the marker 7s must survive.
  int far = 9;
  std::vector<cf> untouched = fxk;
  std::fill(fxk.begin(), fxk.end(), cf(7, 7));
  ppois1_(qk.data(), fxk.data(), &itrans, ffk.data(), &psize, &qnorm, &wfield, &nx, &far, &kxp,
          &kblok, npp.data());
  EXPECT_EQ(wfield, 0.0f);
  EXPECT_EQ(fxk[0], cf(7, 7));
}

// With zero field the velocities stay and each position moves by v*dt, as 1 + 2*0.2 = 1.4.
TEST(Push, FreeStreamingWithoutField) {
  int idimp = 2, npmax = 3, nblok = 1, nxpmx = 11;
  std::vector<float> part = {1.0f, 2.0f, 4.5f, -1.0f, 7.25f, 0.5f};
  std::vector<float> fx(nxpmx, 0.0f);
  std::vector<int> npp = {3}, noff = {0};
  float qmdt = -0.2f, dt = 0.2f, wkin = 1.0f;
  ppush1_(part.data(), fx.data(), npp.data(), noff.data(), &qmdt, &dt, &wkin, &idimp, &npmax,
          &nblok, &nxpmx);
  std::vector<float> want = {1.4f, 2.0f, 4.3f, -1.0f, 7.35f, 0.5f};
  for (int i = 0; i < 6; i++) EXPECT_FLOAT_EQ(part[i], want[i]) << i;
  // Unlike wfield, wkin is added to: it starts at 1 and gains half the sum of v*v, 2.625.
  EXPECT_FLOAT_EQ(wkin, 1.0f + 0.5f * (4 + 1 + 0.25f));
}

// Four partitions of 4 cells each.
struct Move {
  // nbmax and ntmax are kept small so that a modest number of leavers exceeds them. ierr starts at
  // -1, a value neither test accepts, so the kernel has to set it.
  int nx = 16, kfirst = 1, nvp = 4, idimp = 2, npmax = 8, nblok = 4, idps = 2, nbmax = 2,
      ntmax = 4, ierr = -1;
  std::vector<float> part = std::vector<float>(2 * 8 * 4), edges;
  // Members initialise in declaration order, so sbufr must stay ahead of the buffers copied from
  // it. Its size is idimp * nbmax * nblok.
  std::vector<float> sbufr = std::vector<float>(2 * 2 * 4), sbufl = sbufr, rbufr = sbufr,
                     rbufl = sbufr;
  std::vector<int> npp = std::vector<int>(4), ihole = std::vector<int>(4 * 4),
                   jsr = std::vector<int>(8), jsl = jsr, jss = jsr;
  Move() {
    for (int l = 0; l < 4; l++) edges.insert(edges.end(), {4.0f * l, 4.0f * (l + 1)});
  }
  // Appends without checking x against the edges, so a test can place strays on purpose. The
  // caller keeps a partition to npmax = 8 particles, or the write lands in the next partition's
  // places.
  void add(int l, float x, float v) {
    int j = npp[l]++;
    part[2 * (j + npmax * l)] = x;
    part[2 * (j + npmax * l) + 1] = v;
  }
  void run() {
    pmove1_(part.data(), edges.data(), npp.data(), sbufr.data(), sbufl.data(), rbufr.data(),
            rbufl.data(), ihole.data(), jsr.data(), jsl.data(), jss.data(), &nx, &kfirst, &nvp,
            &idimp, &npmax, &nblok, &idps, &nbmax, &ntmax, &ierr);
  }
  // Every particle lies in its partition; returns the velocities found there.
  std::vector<float> velocities(int l) const {
    std::vector<float> v;
    for (int j = 0; j < npp[l]; j++) {
      float x = part[2 * (j + npmax * l)];
      EXPECT_GE(x, edges[2 * l]) << "partition " << l;
      EXPECT_LT(x, edges[2 * l + 1]) << "partition " << l;
      v.push_back(part[2 * (j + npmax * l) + 1]);
    }
    // The exchange may reorder particles when it fills holes, so the velocities, used as tags, are
    // compared sorted.
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST(Exchange, WrapsCrossesSeveralAndRepeatsPastFullBuffers) {
  Move m;
  m.add(0, 1.0f, 1);
  m.add(0, -0.5f, 2);   // wraps to the last partition at 15.5
  m.add(0, 9.0f, 3);    // crosses two partitions
  m.add(3, 16.25f, 4);  // wraps to the first at 0.25
  m.add(3, 13.0f, 5);
  // Five leavers exceed both the two buffer places and the four hole entries, so the exchange
  // needs repeated rounds; their target, partition 3, is also two partitions away.
  for (int k = 0; k < 5; k++) m.add(1, 13.5f + 0.1f * k, 10 + k);  // five leave right, nbmax 2
  m.run();
  EXPECT_EQ(m.ierr, 0);
  EXPECT_EQ(m.velocities(0), (std::vector<float>{1, 4}));
  EXPECT_EQ(m.velocities(1), std::vector<float>{});
  EXPECT_EQ(m.velocities(2), std::vector<float>{3});
  EXPECT_EQ(m.velocities(3), (std::vector<float>{2, 5, 10, 11, 12, 13, 14}));
  EXPECT_FLOAT_EQ(m.part[2 * 1], 0.25f);  // arrival filled the hole of slot 2
}

TEST(Exchange, NothingLeavesAndOverflowIsReported) {
  Move still;
  still.add(1, 5.0f, 1);
  still.add(2, 9.5f, 2);
  std::vector<float> before = still.part;
  still.run();
  EXPECT_EQ(still.ierr, 0);
  // Exact equality: when nobody leaves, the particle array must not be rewritten or reordered.
  EXPECT_EQ(still.part, before);
  EXPECT_EQ(still.npp, (std::vector<int>{0, 1, 1, 0}));

  Move full;
  // Eight particles fill partition 2 to npmax, so the one at 9.0, which belongs in [8, 12), finds
  // no place.
  for (int k = 0; k < 8; k++) full.add(2, 8.5f, (float)k);
  full.add(1, 9.0f, 100);
  full.run();
  EXPECT_EQ(full.ierr, 1);
  EXPECT_EQ(full.npp, (std::vector<int>{0, 1, 8, 0}));  // no insertion
}

TEST(RandomNumbers, PairsAndMoments) {
  float rdum = 0;
  // Both calls pass the same argument, so differing results show that the generator keeps its own
  // state between calls.
  double first = ranorm_xx_(&rdum), second = ranorm_xx_(&rdum);
  EXPECT_NE(first, second);
  double s = 0, s2 = 0;
  const int n = 20000;
  for (int i = 0; i < n; i++) {
    double r = ranorm_xx_(&rdum);
    s += r;
    s2 += r * r;
  }
  // For 20000 unit normal draws the mean scatters by about 0.007 and the mean square by about
  // 0.01, so both tolerances lie beyond four standard deviations.
  EXPECT_NEAR(s / n, 0.0, 0.03);
  EXPECT_NEAR(s2 / n, 1.0, 0.05);
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
