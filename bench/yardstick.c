/* The yardstick: the tool's job done by a straightforward C program, to
 * measure the tool against. It reads a transfer file whole, parses numbers
 * with strtod, keeps one entry per centre in a hash table (open addressing
 * on centres rounded to 1e-10), and writes the attribute lines and two centre
 * lines per entry with printf("%.15g"), CR LF ended, as the tool does with
 * the dialog's defaults (overshoot 1, current colour, line type and width).
 *
 *   yardstick IN OUT
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define TOL 1e-10
#define OVERSHOOT 1.0

typedef struct {
    double cx, cy, cr, ch, ka;
} Entry;

typedef struct {
    Entry* entries;
    size_t n, cap;
    uint32_t* slots; /* entry index + 1, 0 = empty */
    size_t mask;
} Centres;

static void* xrealloc(void* p, size_t n) {
    p = realloc(p, n);
    if (!p) {
        fputs("yardstick: out of memory\n", stderr);
        exit(1);
    }
    return p;
}

static uint64_t key_hash(double cx, double cy) {
    uint64_t a = (uint64_t)llround(cx / TOL), b = (uint64_t)llround(cy / TOL);
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

static int same_key(const Entry* e, double cx, double cy) {
    return llround(e->cx / TOL) == llround(cx / TOL) && llround(e->cy / TOL) == llround(cy / TOL);
}

static void rehash(Centres* c) {
    size_t size = c->mask ? (c->mask + 1) * 2 : 1024, i;
    free(c->slots);
    c->slots = calloc(size, sizeof *c->slots);
    if (!c->slots) exit(1);
    c->mask = size - 1;
    for (i = 0; i < c->n; ++i) {
        size_t s = key_hash(c->entries[i].cx, c->entries[i].cy) & c->mask;
        while (c->slots[s]) s = (s + 1) & c->mask;
        c->slots[s] = (uint32_t)(i + 1);
    }
}

/* One entry per centre; the larger entity wins (radius, then flatness). */
static void add_cir(Centres* c, double cx, double cy, double cr, double ch, double ka) {
    size_t s;
    if ((c->n + 1) * 2 > c->mask + 1) rehash(c);
    s = key_hash(cx, cy) & c->mask;
    while (c->slots[s]) {
        Entry* e = &c->entries[c->slots[s] - 1];
        if (same_key(e, cx, cy)) {
            int wins = fabs(cr - e->cr) <= TOL ? ch > e->ch : cr > e->cr;
            if (wins) {
                e->cx = cx, e->cy = cy, e->cr = cr, e->ch = ch, e->ka = ka;
            }
            return;
        }
        s = (s + 1) & c->mask;
    }
    if (c->n == c->cap) {
        c->cap = c->cap ? c->cap * 2 : 1024;
        c->entries = xrealloc(c->entries, c->cap * sizeof *c->entries);
    }
    c->entries[c->n].cx = cx, c->entries[c->n].cy = cy, c->entries[c->n].cr = cr;
    c->entries[c->n].ch = ch, c->entries[c->n].ka = ka;
    c->slots[s] = (uint32_t)++c->n;
}

typedef struct {
    int lgrp, lay, col, ltp, wid;
    int have_lgrp, have_lay, have_col, have_ltp, have_wid;
    int paper;     /* "bz" */
    double axis;   /* "hk", degrees */
} Drawing;

static int hex_digit(char d) {
    if (d >= '0' && d <= '9') return d - '0';
    if (d >= 'A' && d <= 'F') return d - 'A' + 10;
    if (d >= 'a' && d <= 'f') return d - 'a' + 10;
    return 0;
}

/* Reads up to max numbers after p; returns how many were there. */
static int numbers(const char* p, const char* end, double* v, int max) {
    int n = 0;
    while (n < max) {
        char* q;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (p >= end) break;
        v[n++] = strtod(p, &q);
        if (q == p) { /* not a number: the token still counts */
            while (p < end && *p != ' ' && *p != '\t') ++p;
        } else {
            p = q;
        }
    }
    return n;
}

/* The circle-like entities as read, per kind: the centres are collected
 * kind by kind (circles, arcs and ellipses, then each kind of solid), in
 * file order within a kind, as the tool does. */
enum { CIRCLES, ARCS, SOLIDS_C, SOLIDS_E, SOLIDS_O, SOLIDS_G, KINDS };

typedef struct {
    double* v; /* 7 values per entity */
    size_t n, cap;
} Records;

static void keep(Records* r, const double* v) {
    if (r->n == r->cap) {
        r->cap = r->cap ? r->cap * 2 : 1024;
        r->v = xrealloc(r->v, r->cap * 7 * sizeof *r->v);
    }
    memcpy(r->v + r->n * 7, v, 7 * sizeof *v);
    ++r->n;
}

static void collect(Centres* c, Records* kinds) {
    size_t k, i;
    for (k = 0; k < KINDS; ++k) {
        for (i = 0; i < kinds[k].n; ++i) {
            const double* v = kinds[k].v + i * 7;
            if (k == CIRCLES) add_cir(c, v[0], v[1], v[2], 1, 0);
            else if (k == ARCS) {
                if (fabs(v[5] - 1) <= TOL) add_cir(c, v[0], v[1], v[2], 1, 0);
                else add_cir(c, v[0], v[1], v[2], v[5], v[6]);
            } else { /* solids: cx cy cr he ka, tilt in radians */
                if (fabs(v[3] - 1) <= TOL) add_cir(c, v[0], v[1], v[2], 1, 0);
                else add_cir(c, v[0], v[1], v[2], v[3], v[4] * 180 / M_PI);
            }
        }
        free(kinds[k].v);
    }
}

static void parse_line(const char* p, const char* end, Drawing* d, Records* kinds) {
    double v[8] = {0};
    const char* k;
    size_t klen;
    int n;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    k = p;
    while (p < end && *p != ' ' && *p != '\t') ++p;
    klen = (size_t)(p - k);
    if (klen == 2 && k[0] == 'c' && k[1] == 'i') {
        n = numbers(p, end, v, 8);
        if (n == 3) keep(&kinds[CIRCLES], v);
        else if (n >= 7) keep(&kinds[ARCS], v);
    } else if (klen == 2 && k[0] == 's' && k[1] && strchr("ceog", k[1])) {
        static const int kind_of[] = {SOLIDS_C, SOLIDS_E, SOLIDS_O, SOLIDS_G};
        if (numbers(p, end, v, 8) >= 8) keep(&kinds[kind_of[strchr("ceog", k[1]) - "ceog"]], v);
    } else if (klen == 2 && k[0] == 'h' && k[1] == 'k') {
        if (numbers(p, end, v, 1) == 1) d->axis = v[0];
    } else if (klen == 2 && k[0] == 'b' && k[1] == 'z') {
        d->paper = 1;
    } else if (klen >= 2 && k[0] == 'l' && !(klen >= 3 && k[2] == 'n')) {
        switch (k[1]) {
        case 'g': if (!d->have_lgrp) d->have_lgrp = 1, d->lgrp = klen > 2 ? hex_digit(k[2]) : 0; break;
        case 'y': if (!d->have_lay) d->have_lay = 1, d->lay = klen > 2 ? hex_digit(k[2]) : 0; break;
        case 'c': if (!d->have_col) d->have_col = 1, d->col = atoi(k + 2); break;
        case 't': if (!d->have_ltp) d->have_ltp = 1, d->ltp = atoi(k + 2); break;
        case 'w': if (!d->have_wid) d->have_wid = 1, d->wid = atoi(k + 2); break;
        }
    }
}

static void centre_line(FILE* f, double x1, double y1, double x2, double y2) {
    if (fabs(x2 - x1) < TOL && fabs(y2 - y1) < TOL) return;
    fprintf(f, "%.15g %.15g %.15g %.15g\r\n", x1, y1, x2, y2);
}

int main(int argc, char** argv) {
    FILE* in;
    FILE* out;
    long size;
    char* buf;
    const char* p;
    const char* end;
    int utf8 = 0;
    size_t i;
    Drawing d = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0};
    Centres c = {0};
    Records kinds[KINDS] = {{0}};

    if (argc != 3) {
        fputs("usage: yardstick IN OUT\n", stderr);
        return 2;
    }
    in = fopen(argv[1], "rb");
    if (!in) return 1;
    fseek(in, 0, SEEK_END);
    size = ftell(in);
    fseek(in, 0, SEEK_SET);
    buf = malloc((size_t)size + 1);
    if (!buf || fread(buf, 1, (size_t)size, in) != (size_t)size) return 1;
    fclose(in);
    buf[size] = 0;

    p = buf;
    end = buf + size;
    if (size >= 3 && memcmp(buf, "\xEF\xBB\xBF", 3) == 0) utf8 = 1, p += 3;
    while (p < end) {
        const char* e = memchr(p, '\n', (size_t)(end - p));
        const char* next = e ? e + 1 : end;
        if (!e) e = end;
        if (e > p && e[-1] == '\r') --e;
        parse_line(p, e, &d, kinds);
        p = next;
    }
    free(buf);
    collect(&c, kinds);

    out = fopen(argv[2], "wb");
    if (!out) return 1;
    if (utf8) fputs("\xEF\xBB\xBF", out);
    if (d.paper) fputs("bz\r\n", out);
    fprintf(out, "lg%X\r\nly%X\r\nlc%d\r\nlt%d\r\n", d.lgrp, d.lay, d.col, d.ltp);
    if (d.have_wid) fprintf(out, "lw%d\r\n", d.wid);
    for (i = 0; i < c.n; ++i) {
        const Entry* e = &c.entries[i];
        double t = (e->ka + d.axis) / 180 * M_PI;
        double r1 = e->cr + OVERSHOOT, r2 = e->cr * e->ch + OVERSHOOT;
        centre_line(out, e->cx + r1 * cos(t + M_PI), e->cy + r1 * sin(t + M_PI),
                    e->cx + r1 * cos(t), e->cy + r1 * sin(t));
        centre_line(out, e->cx + r2 * cos(t + M_PI / 2), e->cy + r2 * sin(t + M_PI / 2),
                    e->cx + r2 * cos(t - M_PI / 2), e->cy + r2 * sin(t - M_PI / 2));
    }
    if (fclose(out) != 0) return 1;
    free(c.entries);
    free(c.slots);
    return 0;
}
