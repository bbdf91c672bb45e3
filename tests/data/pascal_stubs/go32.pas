{ Free Pascal's go32 unit as far as glyphconv's Pascal unit uses it, with the
  signatures of its manual, over a stand-in DOS: 1 MB of conventional memory and a
  mouse driver whose function 9 prints the hot spot and the 32 words at ES:DX. }
unit go32;

interface

type
  trealregs = record
    case Integer of
      1: (edi, esi, ebp, res, ebx, edx, ecx, eax: LongInt;
          flags, es, ds, fs, gs, ip, cs, sp, ss: Word);
      2: (di, di2, si, si2, bp, bp2, r1, r2, bx, bx2, dx, dx2, cx, cx2, ax, ax2: Word);
  end;

function tb_segment: LongInt;
function tb_offset: LongInt;
procedure dosmemput(seg: Word; ofs: Word; var data; count: LongInt);
function realintr(intnr: Word; var regs: trealregs): Boolean;

implementation

var
  low: array[0..$FFFFF] of Byte;

{ Not on a paragraph, so that a lost offset shows. }
function tb_segment: LongInt;
begin
  tb_segment := $9F3A;
end;

function tb_offset: LongInt;
begin
  tb_offset := 5;
end;

procedure dosmemput(seg: Word; ofs: Word; var data; count: LongInt);
begin
  Move(data, low[LongInt(seg) * 16 + ofs], count);
end;

function realintr(intnr: Word; var regs: trealregs): Boolean;
var
  i: Integer;
  at: LongInt;
begin
  realintr := intnr = $33;
  if intnr <> $33 then
    exit;
  Write('AX=', regs.ax, ' BX=', regs.bx, ' CX=', regs.cx);
  at := LongInt(regs.es) * 16 + regs.dx;
  for i := 0 to 31 do
    Write(' ', HexStr(low[at + 2 * i] or (low[at + 2 * i + 1] shl 8), 4));
  WriteLn;
end;

end.
