// Runs a screen's generated script with stand-ins for the phone's objects and
// prints what the script did to them, one line each:
//   handler <name>            a function the script assigned (later invoked)
//   call <path> <json args>   a call made on a stand-in
//   set <path> <json value>   a value stored on a stand-in
//   get <path>                a property read from a stand-in
// Every name the script does not declare (page, app, config, api, the
// components, the works) is such a stand-in. Every assigned function is then
// invoked: once with stand-in arguments, and once more per reply number or
// popup button its branches test. Exits non-zero when the script throws.
//
// With --screen=<JSON list of IDs> before the script's path, the names are
// the phone's instead: only those components, the runtime's objects and
// the functions the script assigns are defined, and reading any other name
// throws, as it does there; a handler assigned twice is the last one, each
// run once, after a line "run <name>".
'use strict';
const fs = require('fs');

const screenOption = process.argv.slice(2, -1).find((a) => a.startsWith('--screen='));
const screen = screenOption ? new Set(JSON.parse(screenOption.slice('--screen='.length))) : null;
const runtime = new Set(['page', 'app', 'config', 'api']);
const source = fs.readFileSync(process.argv[process.argv.length - 1], 'utf8');
const lines = [];
const handlers = [];

function text(value) {
  if (pathOf.has(value)) return '<' + pathOf.get(value) + '>';
  try {
    return JSON.stringify(value);
  } catch (e) {
    return String(value);
  }
}

const pathOf = new WeakMap();

function stub(path) {
  const own = new Map();
  const target = function () {};
  const proxy = new Proxy(target, {
    get(t, key) {
      if (key === Symbol.toPrimitive) return () => '<' + path + '>';
      if (typeof key === 'symbol') return undefined;
      const full = path + '.' + key;
      lines.push('get ' + full);
      if (!own.has(key)) own.set(key, stub(full));
      return own.get(key);
    },
    set(t, key, value) {
      const full = path + '.' + String(key);
      if (typeof value === 'function' && !pathOf.has(value)) {
        lines.push('handler ' + full);
        handlers.push([full, value]);
      } else {
        lines.push('set ' + full + ' ' + text(value));
      }
      own.set(key, value);
      return true;
    },
    apply(t, self, args) {
      lines.push('call ' + path + ' ' + '[' + args.map(text).join(',') + ']');
      return stub(path + '()');
    },
  });
  pathOf.set(proxy, path);
  return proxy;
}

// The script's free names: a stand-in each, or the function assigned to it;
// only the few built-ins the generated script uses stay themselves, so a
// component named like another built-in is a component, as on the phone.
const builtIns = new Set(['Number', 'String', 'undefined']);
const globals = new Map();
// On the phone's terms a function the script assigns is a name the scope
// holds, so that its assignment is seen; read before that, it throws.
const workFunction = /^Work\d+$/;
const scope = new Proxy(Object.create(null), {
  has(t, key) {
    if (typeof key !== 'string') return false;
    if (screen) return screen.has(key) || runtime.has(key) || globals.has(key) || workFunction.test(key);
    return !builtIns.has(key);
  },
  get(t, key) {
    if (key === Symbol.unscopables) return undefined;
    if (screen && !globals.has(key) && !screen.has(key) && !runtime.has(key))
      throw new ReferenceError(String(key) + ' is not defined');
    if (!globals.has(key)) globals.set(key, stub(String(key)));
    return globals.get(key);
  },
  set(t, key, value) {
    if (typeof value === 'function' && !pathOf.has(value)) {
      lines.push('handler ' + String(key));
      handlers.push([String(key), value]);
    } else {
      lines.push('set ' + String(key) + ' ' + text(value));
    }
    globals.set(key, value);
    return true;
  },
});

function numbersTested(fn, pattern) {
  const found = new Set();
  for (const m of fn.toString().matchAll(pattern)) found.add(m[1]);
  return [...found];
}

// On the phone's terms each handler's name runs the function it holds last.
function handlersToRun() {
  if (!screen) return handlers;
  const last = new Map();
  for (const [name, fn] of handlers) last.set(name, fn);
  return [...last];
}

try {
  // eslint-disable-next-line no-new-func
  new Function('scope', 'with (scope) {\n' + source + '\n}')(scope);
  for (const [name, fn] of handlersToRun()) {
    if (screen) lines.push('run ' + name);
    const args = [];
    for (let i = 0; i < fn.length; ++i) args.push(stub(name + '#' + i));
    fn(...args);
    // The branches of a reply or a popup answer only to their own number.
    for (const code of numbersTested(fn, /requestCode == (\d+)/g)) fn(Number(code), stub(name + '#json'));
    for (const button of numbersTested(fn, /"(\d+)" == type/g)) fn(button);
  }
} catch (e) {
  process.stdout.write(lines.join('\n') + '\n');
  process.stderr.write('the script threw: ' + (e && e.stack ? e.stack : String(e)) + '\n');
  process.exit(1);
}
process.stdout.write(lines.join('\n') + (lines.length ? '\n' : ''));
