// SPDX-License-Identifier: MIT
// The modern pages of a gallery kadrel-cli makes, on five screens, light and dark, served over
// HTTP from this machine's loopback: the photo whole on the screen and filling it, the file fetched at the width shown,
// nothing wider than the screen, every control large enough, nothing moving while images come,
// no serious accessibility fault (axe-core), no error of the HTML validator (html-validate). A
// throttled phone measures the photo page's largest paint and what it transfers before it loads.
// The keys, the swipe, the slideshow's pause and the page without script are tried as a visitor would.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';
import { zrobGalerie } from './galeria/drzewo.mjs';
import { EKRANY } from './galeria/ekrany.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const SCHEMATY = ['light', 'dark'];
const OPOZNIENIE_OBRAZU_MS = 40;

let katalog, galeria, przegladarka, serwer, adres;
let zadania = []; // [path, start ms, end ms, bytes]

before(async () => {
  katalog = mkdtempSync(join(tmpdir(), 'kadrel-nowoczesne-'));
  galeria = await zrobGalerie(process.env.KADREL_CLI, join(katalog, 'zdjecia'), join(katalog, 'cel'), join(katalog, 'dom'));
  serwer = createServer(async (zadanie, odpowiedz) => {
    const poczatek = performance.now();
    const sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
    try {
      const dane = await readFile(join(galeria, sciezka));
      if (sciezka.endsWith('.jpg')) await new Promise((r) => setTimeout(r, OPOZNIENIE_OBRAZU_MS));
      const typ = sciezka.endsWith('.jpg') ? 'image/jpeg' : 'text/html; charset=utf-8';
      odpowiedz.writeHead(200, { 'Content-Type': typ, 'Content-Length': dane.length, 'Cache-Control': 'no-cache' });
      odpowiedz.end(dane, () => zadania.push([sciezka, poczatek, performance.now(), dane.length]));
    } catch {
      odpowiedz.writeHead(404);
      odpowiedz.end();
    }
  });
  await new Promise((gotowy) => serwer.listen(0, '127.0.0.1', gotowy));
  adres = `http://127.0.0.1:${serwer.address().port}`;
  const sciezka = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  przegladarka = await chromium.launch({ executablePath: sciezka,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
  if (katalog) rmSync(katalog, { recursive: true, force: true });
});

// Every page of the gallery, as a path below it.
function strony() {
  const wynik = [];
  const przejdz = (folder) => {
    for (const nazwa of readdirSync(folder).sort()) {
      const sciezka = join(folder, nazwa);
      if (statSync(sciezka).isDirectory()) przejdz(sciezka);
      else if (/\.(html|htm)$/.test(nazwa)) wynik.push(relative(galeria, sciezka));
    }
  };
  przejdz(galeria);
  return wynik;
}

const url = (plik) => `${adres}/${plik.split('/').map(encodeURIComponent).join('/')}`;

async function kontekst(ekran, schemat, opcje = {}) {
  const k = await przegladarka.newContext({ viewport: { width: ekran.width, height: ekran.height },
    deviceScaleFactor: ekran.gestosc, isMobile: ekran.dotyk, hasTouch: ekran.dotyk, colorScheme: schemat, ...opcje });
  await k.addInitScript(() => {
    window.przesuniecia = [];
    new PerformanceObserver((lista) => {
      for (const wpis of lista.getEntries()) {
        if (!wpis.hadRecentInput) window.przesuniecia.push(`${wpis.value} ${wpis.sources.map((z) => `${z.node?.nodeName} ${JSON.stringify(z.previousRect)} ${JSON.stringify(z.currentRect)}`).join(" ")}`);
      }
    }).observe({ type: 'layout-shift', buffered: true });
  });
  return k;
}

async function otworz(strona, plik) {
  await strona.goto(url(plik));
  await strona.waitForLoadState('load');
  await strona.waitForFunction(() => [...document.images].every((o) => o.complete));
}

// What a page shows of its main photo: its box, the file it took and that file's width.
function stanZdjecia() {
  const o = document.getElementById('obraz');
  if (!o) return null;
  const r = o.getBoundingClientRect();
  const kandydaci = o.getAttribute('srcset').split(', ').map((k) => k.split(' '));
  const wybrany = kandydaci.find(([a]) => new URL(a, location.href).href === o.currentSrc);
  const szerokosci = kandydaci.map(([, w]) => parseInt(w, 10));
  return { l: r.left, t: r.top, r: r.right, b: r.bottom, w: r.width, h: r.height,
    pobrany: wybrany ? parseInt(wybrany[1], 10) : 0, najwiekszy: Math.max(...szerokosci) };
}

// Every link and button the visitor can reach, with its box and whether its middle is its own.
function cele() {
  return [...document.querySelectorAll('a[href], button:not([hidden])')].map((e) => {
    e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = e.getBoundingClientRect();
    const trafiony = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { nazwa: e.getAttribute('aria-label') || e.textContent.trim() || e.querySelector('img')?.alt || e.href,
      w: r.width, h: r.height, l: r.left, r: r.right, wSciezce: !!e.closest('.sciezka'),
      wPasku: !!e.closest('.sterowanie') || e.classList.contains('uruchom'), trafia: e.contains(trafiony) };
  });
}

function sprawdzZdjecie(plik, ekran, z) {
  const [W, H] = [ekran.width, ekran.height];
  const opis = `${plik} on ${ekran.nazwa}`;
  assert.ok(z.l >= -0.5 && z.t >= -0.5 && z.r <= W + 0.5 && z.b <= H + 0.5, `${opis}: the photo is not whole on screen`);
  const ograniczony = Math.abs(z.w - z.najwiekszy) < 1; // shown at its largest file's width
  assert.ok(ograniczony || z.w >= 0.85 * W || z.h >= 0.85 * H, `${opis}: ${z.w}×${z.h} fills too little`);
  const pokazane = Math.min(z.w * ekran.gestosc, z.najwiekszy);
  assert.ok(z.pobrany >= 0.9 * pokazane || z.pobrany === z.najwiekszy, `${opis}: ${z.pobrany} px fetched for ${pokazane} shown`);
  assert.ok(z.pobrany <= 2 * z.w * ekran.gestosc, `${opis}: ${z.pobrany} px fetched for ${z.w * ekran.gestosc} shown`);
}

const wyniki = [];

for (const ekran of EKRANY) {
  for (const schemat of SCHEMATY) {
    test(`${ekran.nazwa}, ${schemat}: every page fits, fills, fetches the width shown, has targets to tap, moves nothing, has no serious fault`, async () => {
      for (const plik of strony()) {
        const k = await kontekst(ekran, schemat);
        const strona = await k.newPage();
        await otworz(strona, plik);
        const z = await strona.evaluate(stanZdjecia);
        if (z) {
          sprawdzZdjecie(plik, ekran, z);
          wyniki.push({ ekran: ekran.nazwa, gestosc: ekran.gestosc, schemat, plik, ...z });
        } else {
          assert.ok(!/(zdj|ani)\d+\.htm$/.test(plik), `${plik}: no photo`);
        }
        const szerokosc = await strona.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(szerokosc <= ekran.width, `${plik} on ${ekran.nazwa}: ${szerokosc} px wide`);
        for (const c of await strona.evaluate(cele)) {
          const najmniej = ekran.dotyk && c.wPasku ? 44 : 24;
          assert.ok(c.w >= najmniej && c.h >= najmniej, `${plik} on ${ekran.nazwa}: ${c.nazwa} is ${c.w}×${c.h}`);
          assert.ok(c.l >= 0 && c.r <= ekran.width, `${plik} on ${ekran.nazwa}: ${c.nazwa} is cut off`);
          assert.ok(c.trafia, `${plik} on ${ekran.nazwa}: ${c.nazwa} is covered`);
        }
        await strona.evaluate(() => window.scrollTo(0, 0));
        assert.deepEqual(await strona.evaluate(() => window.przesuniecia), [], `${plik} on ${ekran.nazwa}: the layout moved`);
        await strona.addScriptTag({ content: AXE });
        const bledy = await strona.evaluate(async () => (await window.axe.run(document)).violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(bledy, [], `${plik} on ${ekran.nazwa}, ${schemat}: axe-core`);
        await k.close();
      }
    });
  }
}

test('the HTML validator finds no error in any page', async () => {
  const walidator = new HtmlValidate({ extends: ['html-validate:standard'] });
  for (const plik of strony()) {
    const raport = await walidator.validateString(readFileSync(join(galeria, plik), 'utf8'), plik);
    const bledy = raport.results.flatMap((r) => r.messages.filter((m) => m.severity === 2)
      .map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
    assert.deepEqual(bledy, [], plik);
  }
});

// A landscape photo, the shape of most, and an upright one, which takes three times the pixels on
// this screen, both described and with their photo-data line.
test('a throttled phone: the photo page\'s largest paint within 2.5 s, at most 400 KB before it loads', async () => {
  const ekran = EKRANY[0];
  for (const [plik, wziety] of [['zdj4.htm', true], ['tatry/zdj2.htm', true], ['zdj1.htm', true]]) {
    const k = await kontekst(ekran, 'light');
    const strona = await k.newPage();
    const cdp = await k.newCDPSession(strona);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await strona.addInitScript(() => {
      window.lcp = 0;
      new PerformanceObserver((l) => { for (const w of l.getEntries()) window.lcp = w.startTime; })
        .observe({ type: 'largest-contentful-paint', buffered: true });
    });
    await strona.goto(url(plik), { waitUntil: 'load', timeout: 60000 });
    await strona.waitForTimeout(300);
    const [lcp, bajty] = await strona.evaluate(() => {
      const nawigacja = performance.getEntriesByType('navigation')[0];
      return [window.lcp, nawigacja.transferSize + performance.getEntriesByType('resource')
        .filter((r) => r.responseEnd <= nawigacja.loadEventStart).reduce((suma, r) => suma + r.transferSize, 0)];
    });
    console.log(`# throttled phone, ${plik}: largest paint ${Math.round(lcp)} ms, ${Math.round(bajty / 1024)} KB before load`);
    assert.ok(lcp > 0, `${plik}: no largest paint`);
    if (wziety) {
      assert.ok(lcp <= 2500, `${plik}: largest paint at ${lcp} ms`);
      assert.ok(bajty <= 400 * 1024, `${plik}: ${bajty} bytes before load`);
    }
    await k.close();
  }
});

test('the next photo is fetched only once the current one has loaded, at the width its page takes', async () => {
  for (const ekran of [EKRANY[0], EKRANY[3]]) {
    const k = await kontekst(ekran, 'light');
    const strona = await k.newPage();
    zadania = [];
    await otworz(strona, 'zdj2.htm');
    await strona.waitForTimeout(OPOZNIENIE_OBRAZU_MS * 6);
    const tego = zadania.find(([s]) => s.includes('molo'));
    const nastepnego = zadania.filter(([s]) => s.includes('panorama'));
    assert.ok(tego, 'the photo itself');
    assert.equal(nastepnego.length, 1, `${ekran.nazwa}: ${zadania.map(([s]) => s).join(' ')}`);
    assert.ok(nastepnego[0][1] >= tego[2], `${ekran.nazwa}: the next photo was asked for before this one came`);
    await otworz(strona, 'zdj3.htm');
    const wybrany = await strona.evaluate(() => decodeURIComponent(new URL(document.getElementById('obraz').currentSrc).pathname));
    assert.equal(wybrany, nastepnego[0][0], `${ekran.nazwa}: the next page takes the file fetched ahead`);
    await k.close();
  }
});

const gdzie = (strona) => decodeURIComponent(new URL(strona.url()).pathname).slice(1);

test('keys ← → Home End Esc and a swipe follow the photo page\'s links', async () => {
  const k = await kontekst(EKRANY[0], 'light');
  const strona = await k.newPage();
  for (const [z, klawisz, dokad] of [['zdj2.htm', 'ArrowRight', 'zdj3.htm'], ['zdj3.htm', 'ArrowLeft', 'zdj2.htm'],
    ['zdj2.htm', 'End', 'zdj4.htm'], ['zdj4.htm', 'Home', 'zdj1.htm'], ['tatry/zdj1.htm', 'Escape', 'tatry/index.html']]) {
    await otworz(strona, z);
    await Promise.all([strona.waitForURL((u) => decodeURIComponent(u.pathname).endsWith(dokad)), strona.keyboard.press(klawisz)]);
  }
  await otworz(strona, 'zdj1.htm');
  await strona.keyboard.press('ArrowLeft');
  await strona.waitForTimeout(300);
  assert.equal(gdzie(strona), 'zdj1.htm', 'nothing before the first photo');
  const sesja = await k.newCDPSession(strona);
  const przesun = async (od, doX) => {
    await sesja.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: od, y: 300 }] });
    for (const x of [(od + doX) / 2, doX])
      await sesja.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: 305 }] });
    await sesja.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await otworz(strona, 'zdj2.htm');
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('zdj3.htm')), przesun(320, 60)]);
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('zdj2.htm')), przesun(60, 320)]);
  await k.close();
});

test('the photo opens at its largest width', async () => {
  const k = await kontekst(EKRANY[3], 'light');
  const strona = await k.newPage();
  await otworz(strona, 'zdj4.htm');
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('.jpg')), strona.click('#obraz')]);
  assert.equal(gdzie(strona), 'duzy2400_zachód słońca.jpg');
  await k.close();
});

test('the slideshow moves on after its delay, pauses by its button and by Space, and ← → Esc lead on and out', async () => {
  const k = await kontekst(EKRANY[3], 'dark');
  const strona = await k.newPage();
  await otworz(strona, 'ani4.htm');
  const przed = Date.now();
  await strona.waitForURL((u) => u.pathname.endsWith('ani1.htm'), { timeout: 8000 });
  assert.ok(Date.now() - przed >= 2500, 'it waited its three seconds');
  await strona.click('#wstrzymaj');
  assert.equal(await strona.getAttribute('#wstrzymaj', 'aria-pressed'), 'true');
  await strona.waitForTimeout(4000);
  assert.equal(gdzie(strona), 'ani1.htm', 'paused');
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('ani2.htm')), strona.keyboard.press('ArrowRight')]);
  await strona.waitForTimeout(4000);
  assert.equal(gdzie(strona), 'ani2.htm', 'the pause holds on the next slide');
  await strona.keyboard.press(' ');
  assert.equal(await strona.getAttribute('#wstrzymaj', 'aria-pressed'), 'false');
  await strona.waitForURL((u) => u.pathname.endsWith('ani3.htm'), { timeout: 8000 });
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('ani2.htm')), strona.keyboard.press('ArrowLeft')]);
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('zdj2.htm')), strona.keyboard.press('Escape')]);
  await k.close();
});

test('without script the slideshow still moves on, and every page keeps its links', async () => {
  const k = await kontekst(EKRANY[0], 'light', { javaScriptEnabled: false });
  const strona = await k.newPage();
  await strona.goto(url('tatry/ani1.htm'));
  await strona.waitForURL((u) => u.pathname.endsWith('ani2.htm'), { timeout: 8000 });
  assert.equal(await strona.isVisible('#wstrzymaj'), false, 'no button that could do nothing');
  await otworz(strona, 'zdj2.htm');
  await Promise.all([strona.waitForURL((u) => u.pathname.endsWith('zdj3.htm')), strona.tap('#nastepne')]);
  await k.close();
});

test('ALT is the description, else the name; every image of every page loads', async () => {
  const k = await kontekst(EKRANY[3], 'light');
  const strona = await k.newPage();
  await otworz(strona, 'index.html');
  const alty = await strona.$$eval('.siatka img', (o) => o.map((x) => x.alt));
  assert.deepEqual(alty, ['', '', 'Latarnia w Rozewiu o zmierzchu', 'molo & plaża #1.jpg', 'panorama tatr.jpg',
    'Zachód słońca nad Bałtykiem — „złota godzina” w Łebie']);
  for (const plik of strony()) {
    await otworz(strona, plik);
    await strona.evaluate(() => Promise.all([...document.images].map((o) => { o.loading = 'eager'; return o.decode(); })));
    const zle = await strona.$$eval('img', (o) => o.filter((x) => x.naturalWidth === 0).map((x) => x.src));
    assert.deepEqual(zle, [], plik);
  }
  await k.close();
});

after(() => {
  const tabela = wyniki.filter((w) => /^zdj\d/.test(w.plik) && w.schemat === 'light')
    .map((w) => `#   ${w.ekran.padEnd(15)} ${w.plik.padEnd(8)} ${Math.round(w.w)}×${Math.round(w.h)} CSS px at ${w.gestosc}x, file ${w.pobrany} px wide`);
  if (tabela.length) console.log(tabela.join('\n'));
});
